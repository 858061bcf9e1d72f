<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>LibraryItem</name>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
</context>
<context>
    <name>NetworkErrorCode</name>
    <message>
        <source>UNSUPPORTED PROTOCOL</source>
        <translation>PROTOCOLO NO COMPATIBLE</translation>
    </message>
    <message>
        <source>FAILED INIT</source>
        <translation>ERROR DE INICIALIZACIÓN</translation>
    </message>
    <message>
        <source>URL MALFORMAT</source>
        <translation>URL MAL FORMADA</translation>
    </message>
    <message>
        <source>NOT BUILT IN</source>
        <translation>FUNCIÓN NO INCLUIDA</translation>
    </message>
    <message>
        <source>COULDNT RESOLVE PROXY</source>
        <translation>NO SE PUDO RESOLVER EL PROXY</translation>
    </message>
    <message>
        <source>COULDNT RESOLVE HOST</source>
        <translation>NO SE PUDO RESOLVER EL HOST</translation>
    </message>
    <message>
        <source>COULDNT CONNECT</source>
        <translation>NO SE PUDO CONECTAR</translation>
    </message>
    <message>
        <source>WEIRD SERVER REPLY</source>
        <translation>RESPUESTA EXTRAÑA DEL SERVIDOR</translation>
    </message>
    <message>
        <source>REMOTE ACCESS DENIED</source>
        <translation>ACCESO REMOTO DENEGADO</translation>
    </message>
    <message>
        <source>FTP ACCEPT FAILED</source>
        <translation>ERROR AL ACEPTAR FTP</translation>
    </message>
    <message>
        <source>FTP WEIRD PASS REPLY</source>
        <translation>RESPUESTA PASS FTP EXTRAÑA</translation>
    </message>
    <message>
        <source>FTP ACCEPT TIMEOUT</source>
        <translation>TIEMPO DE ESPERA AGOTADO AL ACEPTAR FTP</translation>
    </message>
    <message>
        <source>FTP WEIRD PASV REPLY</source>
        <translation>RESPUESTA PASV FTP EXTRAÑA</translation>
    </message>
    <message>
        <source>FTP WEIRD 227 FORMAT</source>
        <translation>FORMATO FTP 227 EXTRAÑO</translation>
    </message>
    <message>
        <source>FTP CANT GET HOST</source>
        <translation>NO SE PUEDE OBTENER EL HOST FTP</translation>
    </message>
    <message>
        <source>HTTP2 PROBLEM</source>
        <translation>PROBLEMA DE HTTP2</translation>
    </message>
    <message>
        <source>FTP COULDNT SET TYPE</source>
        <translation>NO SE PUDO ESTABLECER EL TIPO FTP</translation>
    </message>
    <message>
        <source>PARTIAL FILE</source>
        <translation>ARCHIVO PARCIAL</translation>
    </message>
    <message>
        <source>FTP COULDNT RETR FILE</source>
        <translation>NO SE PUDO RECUPERAR EL ARCHIVO FTP</translation>
    </message>
    <message>
        <source>OBSOLETE20</source>
        <translation>OBSOLETO20</translation>
    </message>
    <message>
        <source>QUOTE ERROR</source>
        <translation>ERROR DE QUOTE</translation>
    </message>
    <message>
        <source>HTTP RETURNED ERROR</source>
        <translation>HTTP DEVOLVIÓ UN ERROR</translation>
    </message>
    <message>
        <source>WRITE ERROR</source>
        <translation>ERROR DE ESCRITURA</translation>
    </message>
    <message>
        <source>OBSOLETE24</source>
        <translation>OBSOLETO24</translation>
    </message>
    <message>
        <source>UPLOAD FAILED</source>
        <translation>ERROR AL SUBIR</translation>
    </message>
    <message>
        <source>READ ERROR</source>
        <translation>ERROR DE LECTURA</translation>
    </message>
    <message>
        <source>OUT OF MEMORY</source>
        <translation>MEMORIA INSUFICIENTE</translation>
    </message>
    <message>
        <source>OPERATION TIMEDOUT</source>
        <translation>TIEMPO DE ESPERA AGOTADO</translation>
    </message>
    <message>
        <source>OBSOLETE29</source>
        <translation>OBSOLETO29</translation>
    </message>
    <message>
        <source>FTP PORT FAILED</source>
        <translation>ERROR EN PORT FTP</translation>
    </message>
    <message>
        <source>FTP COULDNT USE REST</source>
        <translation>NO SE PUDO USAR REST FTP</translation>
    </message>
    <message>
        <source>OBSOLETE32</source>
        <translation>OBSOLETO32</translation>
    </message>
    <message>
        <source>RANGE ERROR</source>
        <translation>ERROR DE RANGO</translation>
    </message>
    <message>
        <source>HTTP POST ERROR</source>
        <translation>ERROR DE HTTP POST</translation>
    </message>
    <message>
        <source>SSL CONNECT ERROR</source>
        <translation>ERROR DE CONEXIÓN SSL</translation>
    </message>
    <message>
        <source>BAD DOWNLOAD RESUME</source>
        <translation>REANUDACIÓN DE DESCARGA NO VÁLIDA</translation>
    </message>
    <message>
        <source>FILE COULDNT READ FILE</source>
        <translation>NO SE PUDO LEER EL ARCHIVO</translation>
    </message>
    <message>
        <source>LDAP CANNOT BIND</source>
        <translation>NO SE PUEDE VINCULAR CON LDAP</translation>
    </message>
    <message>
        <source>LDAP SEARCH FAILED</source>
        <translation>ERROR EN LA BÚSQUEDA LDAP</translation>
    </message>
    <message>
        <source>OBSOLETE40</source>
        <translation>OBSOLETO40</translation>
    </message>
    <message>
        <source>FUNCTION NOT FOUND</source>
        <translation>FUNCIÓN NO ENCONTRADA</translation>
    </message>
    <message>
        <source>ABORTED BY CALLBACK</source>
        <translation>INTERRUMPIDO POR LA DEVOLUCIÓN DE LLAMADA</translation>
    </message>
    <message>
        <source>BAD FUNCTION ARGUMENT</source>
        <translation>ARGUMENTO DE FUNCIÓN NO VÁLIDO</translation>
    </message>
    <message>
        <source>OBSOLETE44</source>
        <translation>OBSOLETO44</translation>
    </message>
    <message>
        <source>INTERFACE FAILED</source>
        <translation>ERROR DE INTERFAZ</translation>
    </message>
    <message>
        <source>OBSOLETE46</source>
        <translation>OBSOLETO46</translation>
    </message>
    <message>
        <source>TOO MANY REDIRECTS</source>
        <translation>DEMASIADAS REDIRECCIONES</translation>
    </message>
    <message>
        <source>UNKNOWN OPTION</source>
        <translation>OPCIÓN DESCONOCIDA</translation>
    </message>
    <message>
        <source>TELNET OPTION SYNTAX</source>
        <translation>SINTAXIS DE OPCIÓN TELNET</translation>
    </message>
    <message>
        <source>OBSOLETE50</source>
        <translation>OBSOLETO50</translation>
    </message>
    <message>
        <source>OBSOLETE51</source>
        <translation>OBSOLETO51</translation>
    </message>
    <message>
        <source>GOT NOTHING</source>
        <translation>NO SE RECIBIÓ NADA</translation>
    </message>
    <message>
        <source>SSL ENGINE NOTFOUND</source>
        <translation>MOTOR SSL NO ENCONTRADO</translation>
    </message>
    <message>
        <source>SSL ENGINE SETFAILED</source>
        <translation>ERROR AL ESTABLECER EL MOTOR SSL</translation>
    </message>
    <message>
        <source>SEND ERROR</source>
        <translation>ERROR DE ENVÍO</translation>
    </message>
    <message>
        <source>RECV ERROR</source>
        <translation>ERROR DE RECEPCIÓN</translation>
    </message>
    <message>
        <source>OBSOLETE57</source>
        <translation>OBSOLETO57</translation>
    </message>
    <message>
        <source>SSL CERTPROBLEM</source>
        <translation>PROBLEMA CON EL CERTIFICADO SSL</translation>
    </message>
    <message>
        <source>SSL CIPHER</source>
        <translation>ERROR DE CIFRADO SSL</translation>
    </message>
    <message>
        <source>PEER FAILED VERIFICATION</source>
        <translation>ERROR EN LA VERIFICACIÓN DEL PAR</translation>
    </message>
    <message>
        <source>BAD CONTENT ENCODING</source>
        <translation>CODIFICACIÓN DE CONTENIDO NO VÁLIDA</translation>
    </message>
    <message>
        <source>LDAP INVALID URL</source>
        <translation>URL LDAP NO VÁLIDA</translation>
    </message>
    <message>
        <source>FILESIZE EXCEEDED</source>
        <translation>TAMAÑO DE ARCHIVO SUPERADO</translation>
    </message>
    <message>
        <source>USE SSL FAILED</source>
        <translation>ERROR AL USAR SSL</translation>
    </message>
    <message>
        <source>SEND FAIL REWIND</source>
        <translation>ERROR AL REBOBINAR EL ENVÍO</translation>
    </message>
    <message>
        <source>SSL ENGINE INITFAILED</source>
        <translation>ERROR AL INICIALIZAR EL MOTOR SSL</translation>
    </message>
    <message>
        <source>LOGIN DENIED</source>
        <translation>INICIO DE SESIÓN DENEGADO</translation>
    </message>
    <message>
        <source>TFTP NOTFOUND</source>
        <translation>TFTP: ARCHIVO NO ENCONTRADO</translation>
    </message>
    <message>
        <source>TFTP PERM</source>
        <translation>TFTP: PERMISO DENEGADO</translation>
    </message>
    <message>
        <source>REMOTE DISK FULL</source>
        <translation>DISCO REMOTO LLENO</translation>
    </message>
    <message>
        <source>TFTP ILLEGAL</source>
        <translation>TFTP: OPERACIÓN NO PERMITIDA</translation>
    </message>
    <message>
        <source>TFTP UNKNOWNID</source>
        <translation>TFTP: ID DE TRANSFERENCIA DESCONOCIDO</translation>
    </message>
    <message>
        <source>REMOTE FILE EXISTS</source>
        <translation>EL ARCHIVO REMOTO YA EXISTE</translation>
    </message>
    <message>
        <source>TFTP NOSUCHUSER</source>
        <translation>TFTP: EL USUARIO NO EXISTE</translation>
    </message>
    <message>
        <source>CONV FAILED</source>
        <translation>ERROR DE CONVERSIÓN</translation>
    </message>
    <message>
        <source>CONV REQD</source>
        <translation>CONVERSIÓN NECESARIA</translation>
    </message>
    <message>
        <source>SSL CACERT BADFILE</source>
        <translation>ARCHIVO DE CERTIFICADO CA SSL NO VÁLIDO</translation>
    </message>
    <message>
        <source>REMOTE FILE NOT FOUND</source>
        <translation>ARCHIVO REMOTO NO ENCONTRADO</translation>
    </message>
    <message>
        <source>SSH ERROR</source>
        <translation>ERROR DE SSH</translation>
    </message>
    <message>
        <source>SSL SHUTDOWN FAILED</source>
        <translation>ERROR AL CERRAR SSL</translation>
    </message>
    <message>
        <source>SOCKET NOT READY</source>
        <translation>SOCKET NO PREPARADO</translation>
    </message>
    <message>
        <source>SSL CRL BADFILE</source>
        <translation>ARCHIVO CRL SSL NO VÁLIDO</translation>
    </message>
    <message>
        <source>SSL ISSUER ERROR</source>
        <translation>ERROR DEL EMISOR SSL</translation>
    </message>
    <message>
        <source>FTP PRET FAILED</source>
        <translation>ERROR EN PRET FTP</translation>
    </message>
    <message>
        <source>RTSP CSEQ ERROR</source>
        <translation>ERROR DE CSEQ RTSP</translation>
    </message>
    <message>
        <source>RTSP SESSION ERROR</source>
        <translation>ERROR DE SESIÓN RTSP</translation>
    </message>
    <message>
        <source>FTP BAD FILE LIST</source>
        <translation>LISTA DE ARCHIVOS FTP NO VÁLIDA</translation>
    </message>
    <message>
        <source>CHUNK FAILED</source>
        <translation>ERROR DE BLOQUE</translation>
    </message>
    <message>
        <source>NO CONNECTION AVAILABLE</source>
        <translation>NO HAY CONEXIÓN DISPONIBLE</translation>
    </message>
    <message>
        <source>SSL PINNED PUBKEY NOT MATCH</source>
        <translation>LA CLAVE PÚBLICA SSL FIJADA NO COINCIDE</translation>
    </message>
    <message>
        <source>SSL INVALIDCERTSTATUS</source>
        <translation>ESTADO DEL CERTIFICADO SSL NO VÁLIDO</translation>
    </message>
    <message>
        <source>HTTP2 STREAM ERROY</source>
        <translation>ERROR DE FLUJO HTTP2</translation>
    </message>
    <message>
        <source>RECURSIVE API CALL</source>
        <translation>LLAMADA A API RECURSIVA</translation>
    </message>
    <message>
        <source>AUTH ERROR</source>
        <translation>ERROR DE AUTENTICACIÓN</translation>
    </message>
    <message>
        <source>HTTP3 PROBLEM</source>
        <translation>PROBLEMA DE HTTP3</translation>
    </message>
    <message>
        <source>QUIC CONNECT ERROR</source>
        <translation>ERROR DE CONEXIÓN QUIC</translation>
    </message>
    <message>
        <source>OPEN FILE ERROR</source>
        <translation>ERROR AL ABRIR EL ARCHIVO</translation>
    </message>
    <message>
        <source>INTENEL ERROR</source>
        <translation>ERROR INTERNO</translation>
    </message>
    <message>
        <source>DOWNLOAD ERROR</source>
        <translation>ERROR DE DESCARGA</translation>
    </message>
    <message>
        <source>PARSE URL ERROR</source>
        <translation>ERROR AL ANALIZAR LA URL</translation>
    </message>
    <message>
        <source>HTTP INVALID REQUEST</source>
        <translation>HTTP: SOLICITUD NO VÁLIDA</translation>
    </message>
    <message>
        <source>HTTP UNAUTHORIZED</source>
        <translation>HTTP: NO AUTORIZADO</translation>
    </message>
    <message>
        <source>HTTP ACCESS FORBIDDEN</source>
        <translation>HTTP: ACCESO PROHIBIDO</translation>
    </message>
    <message>
        <source>HTTP FILE NOT FOUND</source>
        <translation>HTTP: ARCHIVO NO ENCONTRADO</translation>
    </message>
    <message>
        <source>HTTP RESOURCE FORBIDDEN</source>
        <translation>HTTP: RECURSO PROHIBIDO</translation>
    </message>
    <message>
        <source>HTTP UNACCEPTABLE</source>
        <translation>HTTP: NO ACEPTABLE</translation>
    </message>
    <message>
        <source>HTTP PROXY AUTHENTICATION REQUIRED</source>
        <translation>HTTP: SE REQUIERE AUTENTICACIÓN DE PROXY</translation>
    </message>
    <message>
        <source>HTTP NEVER AVAILABLE</source>
        <translation>HTTP: YA NO ESTÁ DISPONIBLE</translation>
    </message>
    <message>
        <source>HTTP PREREQUISITE FAILURE</source>
        <translation>HTTP: ERROR DE CONDICIÓN PREVIA</translation>
    </message>
    <message>
        <source>HTTP REQUEST URI TOO LONG</source>
        <translation>HTTP: URI DE LA SOLICITUD DEMASIADO LARGO</translation>
    </message>
    <message>
        <source>HTTP INTERNAL SERVER ERROR</source>
        <translation>HTTP: ERROR INTERNO DEL SERVIDOR</translation>
    </message>
    <message>
        <source>HTTP SERVER DOES NOT SUPPORT THE REQUEST</source>
        <translation>HTTP: EL SERVIDOR NO ADMITE LA SOLICITUD</translation>
    </message>
    <message>
        <source>HTTP GATEWAY ERROR</source>
        <translation>HTTP: ERROR DE PUERTA DE ENLACE</translation>
    </message>
    <message>
        <source>HTTP CANNOT GET SERVICE</source>
        <translation>HTTP: SERVICIO NO DISPONIBLE</translation>
    </message>
    <message>
        <source>UNKNOWN</source>
        <translation>DESCONOCIDO</translation>
    </message>
</context>
</TS>
