<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>LibraryItem</name>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
</context>
<context>
    <name>NetworkErrorCode</name>
    <message>
        <source>UNSUPPORTED PROTOCOL</source>
        <translation>PROTOCOLLO NON SUPPORTATO</translation>
    </message>
    <message>
        <source>FAILED INIT</source>
        <translation>INIZIALIZZAZIONE NON RIUSCITA</translation>
    </message>
    <message>
        <source>URL MALFORMAT</source>
        <translation>URL NON VALIDO</translation>
    </message>
    <message>
        <source>NOT BUILT IN</source>
        <translation>FUNZIONE NON INCLUSA</translation>
    </message>
    <message>
        <source>COULDNT RESOLVE PROXY</source>
        <translation>IMPOSSIBILE RISOLVERE IL PROXY</translation>
    </message>
    <message>
        <source>COULDNT RESOLVE HOST</source>
        <translation>IMPOSSIBILE RISOLVERE L'HOST</translation>
    </message>
    <message>
        <source>COULDNT CONNECT</source>
        <translation>IMPOSSIBILE CONNETTERSI</translation>
    </message>
    <message>
        <source>WEIRD SERVER REPLY</source>
        <translation>RISPOSTA ANOMALA DEL SERVER</translation>
    </message>
    <message>
        <source>REMOTE ACCESS DENIED</source>
        <translation>ACCESSO REMOTO NEGATO</translation>
    </message>
    <message>
        <source>FTP ACCEPT FAILED</source>
        <translation>ACCETTAZIONE FTP NON RIUSCITA</translation>
    </message>
    <message>
        <source>FTP WEIRD PASS REPLY</source>
        <translation>RISPOSTA PASS FTP ANOMALA</translation>
    </message>
    <message>
        <source>FTP ACCEPT TIMEOUT</source>
        <translation>TIMEOUT ACCETTAZIONE FTP</translation>
    </message>
    <message>
        <source>FTP WEIRD PASV REPLY</source>
        <translation>RISPOSTA PASV FTP ANOMALA</translation>
    </message>
    <message>
        <source>FTP WEIRD 227 FORMAT</source>
        <translation>FORMATO 227 FTP ANOMALO</translation>
    </message>
    <message>
        <source>FTP CANT GET HOST</source>
        <translation>IMPOSSIBILE OTTENERE L'HOST FTP</translation>
    </message>
    <message>
        <source>HTTP2 PROBLEM</source>
        <translation>PROBLEMA HTTP2</translation>
    </message>
    <message>
        <source>FTP COULDNT SET TYPE</source>
        <translation>IMPOSSIBILE IMPOSTARE IL TIPO FTP</translation>
    </message>
    <message>
        <source>PARTIAL FILE</source>
        <translation>FILE PARZIALE</translation>
    </message>
    <message>
        <source>FTP COULDNT RETR FILE</source>
        <translation>IMPOSSIBILE RECUPERARE IL FILE FTP</translation>
    </message>
    <message>
        <source>OBSOLETE20</source>
        <translation>OBSOLETO20</translation>
    </message>
    <message>
        <source>QUOTE ERROR</source>
        <translation>ERRORE QUOTE</translation>
    </message>
    <message>
        <source>HTTP RETURNED ERROR</source>
        <translation>L'HTTP HA RESTITUITO UN ERRORE</translation>
    </message>
    <message>
        <source>WRITE ERROR</source>
        <translation>ERRORE DI SCRITTURA</translation>
    </message>
    <message>
        <source>OBSOLETE24</source>
        <translation>OBSOLETO24</translation>
    </message>
    <message>
        <source>UPLOAD FAILED</source>
        <translation>CARICAMENTO NON RIUSCITO</translation>
    </message>
    <message>
        <source>READ ERROR</source>
        <translation>ERRORE DI LETTURA</translation>
    </message>
    <message>
        <source>OUT OF MEMORY</source>
        <translation>MEMORIA ESAURITA</translation>
    </message>
    <message>
        <source>OPERATION TIMEDOUT</source>
        <translation>OPERAZIONE SCADUTA</translation>
    </message>
    <message>
        <source>OBSOLETE29</source>
        <translation>OBSOLETO29</translation>
    </message>
    <message>
        <source>FTP PORT FAILED</source>
        <translation>COMANDO PORT FTP NON RIUSCITO</translation>
    </message>
    <message>
        <source>FTP COULDNT USE REST</source>
        <translation>IMPOSSIBILE USARE REST FTP</translation>
    </message>
    <message>
        <source>OBSOLETE32</source>
        <translation>OBSOLETO32</translation>
    </message>
    <message>
        <source>RANGE ERROR</source>
        <translation>ERRORE DI INTERVALLO</translation>
    </message>
    <message>
        <source>HTTP POST ERROR</source>
        <translation>ERRORE HTTP POST</translation>
    </message>
    <message>
        <source>SSL CONNECT ERROR</source>
        <translation>ERRORE DI CONNESSIONE SSL</translation>
    </message>
    <message>
        <source>BAD DOWNLOAD RESUME</source>
        <translation>RIPRESA DEL DOWNLOAD NON VALIDA</translation>
    </message>
    <message>
        <source>FILE COULDNT READ FILE</source>
        <translation>IMPOSSIBILE LEGGERE IL FILE</translation>
    </message>
    <message>
        <source>LDAP CANNOT BIND</source>
        <translation>IMPOSSIBILE EFFETTUARE IL BIND LDAP</translation>
    </message>
    <message>
        <source>LDAP SEARCH FAILED</source>
        <translation>RICERCA LDAP NON RIUSCITA</translation>
    </message>
    <message>
        <source>OBSOLETE40</source>
        <translation>OBSOLETO40</translation>
    </message>
    <message>
        <source>FUNCTION NOT FOUND</source>
        <translation>FUNZIONE NON TROVATA</translation>
    </message>
    <message>
        <source>ABORTED BY CALLBACK</source>
        <translation>INTERROTTO DAL CALLBACK</translation>
    </message>
    <message>
        <source>BAD FUNCTION ARGUMENT</source>
        <translation>ARGOMENTO DI FUNZIONE NON VALIDO</translation>
    </message>
    <message>
        <source>OBSOLETE44</source>
        <translation>OBSOLETO44</translation>
    </message>
    <message>
        <source>INTERFACE FAILED</source>
        <translation>ERRORE DELL'INTERFACCIA</translation>
    </message>
    <message>
        <source>OBSOLETE46</source>
        <translation>OBSOLETO46</translation>
    </message>
    <message>
        <source>TOO MANY REDIRECTS</source>
        <translation>TROPPI REINDIRIZZAMENTI</translation>
    </message>
    <message>
        <source>UNKNOWN OPTION</source>
        <translation>OPZIONE SCONOSCIUTA</translation>
    </message>
    <message>
        <source>TELNET OPTION SYNTAX</source>
        <translation>SINTASSI OPZIONE TELNET</translation>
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
        <translation>NESSUNA RISPOSTA</translation>
    </message>
    <message>
        <source>SSL ENGINE NOTFOUND</source>
        <translation>MOTORE SSL NON TROVATO</translation>
    </message>
    <message>
        <source>SSL ENGINE SETFAILED</source>
        <translation>IMPOSTAZIONE MOTORE SSL NON RIUSCITA</translation>
    </message>
    <message>
        <source>SEND ERROR</source>
        <translation>ERRORE DI INVIO</translation>
    </message>
    <message>
        <source>RECV ERROR</source>
        <translation>ERRORE DI RICEZIONE</translation>
    </message>
    <message>
        <source>OBSOLETE57</source>
        <translation>OBSOLETO57</translation>
    </message>
    <message>
        <source>SSL CERTPROBLEM</source>
        <translation>PROBLEMA CON IL CERTIFICATO SSL</translation>
    </message>
    <message>
        <source>SSL CIPHER</source>
        <translation>ERRORE DI CIFRATURA SSL</translation>
    </message>
    <message>
        <source>PEER FAILED VERIFICATION</source>
        <translation>VERIFICA DEL PEER NON RIUSCITA</translation>
    </message>
    <message>
        <source>BAD CONTENT ENCODING</source>
        <translation>CODIFICA DEL CONTENUTO NON VALIDA</translation>
    </message>
    <message>
        <source>LDAP INVALID URL</source>
        <translation>URL LDAP NON VALIDO</translation>
    </message>
    <message>
        <source>FILESIZE EXCEEDED</source>
        <translation>DIMENSIONE MASSIMA DEL FILE SUPERATA</translation>
    </message>
    <message>
        <source>USE SSL FAILED</source>
        <translation>USO DI SSL NON RIUSCITO</translation>
    </message>
    <message>
        <source>SEND FAIL REWIND</source>
        <translation>RIAVVOLGIMENTO DELL'INVIO NON RIUSCITO</translation>
    </message>
    <message>
        <source>SSL ENGINE INITFAILED</source>
        <translation>INIZIALIZZAZIONE MOTORE SSL NON RIUSCITA</translation>
    </message>
    <message>
        <source>LOGIN DENIED</source>
        <translation>ACCESSO NEGATO</translation>
    </message>
    <message>
        <source>TFTP NOTFOUND</source>
        <translation>TFTP: FILE NON TROVATO</translation>
    </message>
    <message>
        <source>TFTP PERM</source>
        <translation>TFTP: PERMESSO NEGATO</translation>
    </message>
    <message>
        <source>REMOTE DISK FULL</source>
        <translation>DISCO REMOTO PIENO</translation>
    </message>
    <message>
        <source>TFTP ILLEGAL</source>
        <translation>TFTP: OPERAZIONE NON CONSENTITA</translation>
    </message>
    <message>
        <source>TFTP UNKNOWNID</source>
        <translation>TFTP: ID DI TRASFERIMENTO SCONOSCIUTO</translation>
    </message>
    <message>
        <source>REMOTE FILE EXISTS</source>
        <translation>IL FILE REMOTO ESISTE GIÀ</translation>
    </message>
    <message>
        <source>TFTP NOSUCHUSER</source>
        <translation>TFTP: UTENTE INESISTENTE</translation>
    </message>
    <message>
        <source>CONV FAILED</source>
        <translation>CONVERSIONE NON RIUSCITA</translation>
    </message>
    <message>
        <source>CONV REQD</source>
        <translation>CONVERSIONE NECESSARIA</translation>
    </message>
    <message>
        <source>SSL CACERT BADFILE</source>
        <translation>FILE DEL CERTIFICATO CA SSL NON VALIDO</translation>
    </message>
    <message>
        <source>REMOTE FILE NOT FOUND</source>
        <translation>FILE REMOTO NON TROVATO</translation>
    </message>
    <message>
        <source>SSH ERROR</source>
        <translation>ERRORE SSH</translation>
    </message>
    <message>
        <source>SSL SHUTDOWN FAILED</source>
        <translation>CHIUSURA SSL NON RIUSCITA</translation>
    </message>
    <message>
        <source>SOCKET NOT READY</source>
        <translation>SOCKET NON PRONTO</translation>
    </message>
    <message>
        <source>SSL CRL BADFILE</source>
        <translation>FILE CRL SSL NON VALIDO</translation>
    </message>
    <message>
        <source>SSL ISSUER ERROR</source>
        <translation>ERRORE DELL'EMITTENTE SSL</translation>
    </message>
    <message>
        <source>FTP PRET FAILED</source>
        <translation>COMANDO PRET FTP NON RIUSCITO</translation>
    </message>
    <message>
        <source>RTSP CSEQ ERROR</source>
        <translation>ERRORE CSEQ RTSP</translation>
    </message>
    <message>
        <source>RTSP SESSION ERROR</source>
        <translation>ERRORE DI SESSIONE RTSP</translation>
    </message>
    <message>
        <source>FTP BAD FILE LIST</source>
        <translation>ELENCO FILE FTP NON VALIDO</translation>
    </message>
    <message>
        <source>CHUNK FAILED</source>
        <translation>ERRORE DEL BLOCCO</translation>
    </message>
    <message>
        <source>NO CONNECTION AVAILABLE</source>
        <translation>NESSUNA CONNESSIONE DISPONIBILE</translation>
    </message>
    <message>
        <source>SSL PINNED PUBKEY NOT MATCH</source>
        <translation>LA CHIAVE PUBBLICA SSL FISSATA NON CORRISPONDE</translation>
    </message>
    <message>
        <source>SSL INVALIDCERTSTATUS</source>
        <translation>STATO DEL CERTIFICATO SSL NON VALIDO</translation>
    </message>
    <message>
        <source>HTTP2 STREAM ERROY</source>
        <translation>ERRORE DI FLUSSO HTTP2</translation>
    </message>
    <message>
        <source>RECURSIVE API CALL</source>
        <translation>CHIAMATA API RICORSIVA</translation>
    </message>
    <message>
        <source>AUTH ERROR</source>
        <translation>ERRORE DI AUTENTICAZIONE</translation>
    </message>
    <message>
        <source>HTTP3 PROBLEM</source>
        <translation>PROBLEMA HTTP3</translation>
    </message>
    <message>
        <source>QUIC CONNECT ERROR</source>
        <translation>ERRORE DI CONNESSIONE QUIC</translation>
    </message>
    <message>
        <source>OPEN FILE ERROR</source>
        <translation>ERRORE DI APERTURA DEL FILE</translation>
    </message>
    <message>
        <source>INTENEL ERROR</source>
        <translation>ERRORE INTERNO</translation>
    </message>
    <message>
        <source>DOWNLOAD ERROR</source>
        <translation>ERRORE DI DOWNLOAD</translation>
    </message>
    <message>
        <source>PARSE URL ERROR</source>
        <translation>ERRORE DI ANALISI DELL'URL</translation>
    </message>
    <message>
        <source>HTTP INVALID REQUEST</source>
        <translation>HTTP: RICHIESTA NON VALIDA</translation>
    </message>
    <message>
        <source>HTTP UNAUTHORIZED</source>
        <translation>HTTP: NON AUTORIZZATO</translation>
    </message>
    <message>
        <source>HTTP ACCESS FORBIDDEN</source>
        <translation>HTTP: ACCESSO VIETATO</translation>
    </message>
    <message>
        <source>HTTP FILE NOT FOUND</source>
        <translation>HTTP: FILE NON TROVATO</translation>
    </message>
    <message>
        <source>HTTP RESOURCE FORBIDDEN</source>
        <translation>HTTP: RISORSA VIETATA</translation>
    </message>
    <message>
        <source>HTTP UNACCEPTABLE</source>
        <translation>HTTP: NON ACCETTABILE</translation>
    </message>
    <message>
        <source>HTTP PROXY AUTHENTICATION REQUIRED</source>
        <translation>HTTP: AUTENTICAZIONE PROXY RICHIESTA</translation>
    </message>
    <message>
        <source>HTTP NEVER AVAILABLE</source>
        <translation>HTTP: RISORSA NON PIÙ DISPONIBILE</translation>
    </message>
    <message>
        <source>HTTP PREREQUISITE FAILURE</source>
        <translation>HTTP: PRECONDIZIONE NON SODDISFATTA</translation>
    </message>
    <message>
        <source>HTTP REQUEST URI TOO LONG</source>
        <translation>HTTP: URI DELLA RICHIESTA TROPPO LUNGO</translation>
    </message>
    <message>
        <source>HTTP INTERNAL SERVER ERROR</source>
        <translation>HTTP: ERRORE INTERNO DEL SERVER</translation>
    </message>
    <message>
        <source>HTTP SERVER DOES NOT SUPPORT THE REQUEST</source>
        <translation>HTTP: IL SERVER NON SUPPORTA LA RICHIESTA</translation>
    </message>
    <message>
        <source>HTTP GATEWAY ERROR</source>
        <translation>HTTP: ERRORE DEL GATEWAY</translation>
    </message>
    <message>
        <source>HTTP CANNOT GET SERVICE</source>
        <translation>HTTP: SERVIZIO NON DISPONIBILE</translation>
    </message>
    <message>
        <source>UNKNOWN</source>
        <translation>SCONOSCIUTO</translation>
    </message>
</context>
</TS>
