<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt">
<context>
    <name>LibraryItem</name>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
</context>
<context>
    <name>NetworkErrorCode</name>
    <message>
        <source>UNSUPPORTED PROTOCOL</source>
        <translation>PROTOCOLO NÃO SUPORTADO</translation>
    </message>
    <message>
        <source>FAILED INIT</source>
        <translation>FALHA NA INICIALIZAÇÃO</translation>
    </message>
    <message>
        <source>URL MALFORMAT</source>
        <translation>URL MALFORMADA</translation>
    </message>
    <message>
        <source>NOT BUILT IN</source>
        <translation>RECURSO NÃO INCLUÍDO</translation>
    </message>
    <message>
        <source>COULDNT RESOLVE PROXY</source>
        <translation>NÃO FOI POSSÍVEL RESOLVER O PROXY</translation>
    </message>
    <message>
        <source>COULDNT RESOLVE HOST</source>
        <translation>NÃO FOI POSSÍVEL RESOLVER O HOST</translation>
    </message>
    <message>
        <source>COULDNT CONNECT</source>
        <translation>NÃO FOI POSSÍVEL CONECTAR</translation>
    </message>
    <message>
        <source>WEIRD SERVER REPLY</source>
        <translation>RESPOSTA ESTRANHA DO SERVIDOR</translation>
    </message>
    <message>
        <source>REMOTE ACCESS DENIED</source>
        <translation>ACESSO REMOTO NEGADO</translation>
    </message>
    <message>
        <source>FTP ACCEPT FAILED</source>
        <translation>FALHA AO ACEITAR FTP</translation>
    </message>
    <message>
        <source>FTP WEIRD PASS REPLY</source>
        <translation>RESPOSTA PASS FTP ESTRANHA</translation>
    </message>
    <message>
        <source>FTP ACCEPT TIMEOUT</source>
        <translation>TEMPO ESGOTADO AO ACEITAR FTP</translation>
    </message>
    <message>
        <source>FTP WEIRD PASV REPLY</source>
        <translation>RESPOSTA PASV FTP ESTRANHA</translation>
    </message>
    <message>
        <source>FTP WEIRD 227 FORMAT</source>
        <translation>FORMATO FTP 227 ESTRANHO</translation>
    </message>
    <message>
        <source>FTP CANT GET HOST</source>
        <translation>NÃO FOI POSSÍVEL OBTER O HOST FTP</translation>
    </message>
    <message>
        <source>HTTP2 PROBLEM</source>
        <translation>PROBLEMA HTTP2</translation>
    </message>
    <message>
        <source>FTP COULDNT SET TYPE</source>
        <translation>NÃO FOI POSSÍVEL DEFINIR O TIPO FTP</translation>
    </message>
    <message>
        <source>PARTIAL FILE</source>
        <translation>ARQUIVO PARCIAL</translation>
    </message>
    <message>
        <source>FTP COULDNT RETR FILE</source>
        <translation>NÃO FOI POSSÍVEL OBTER O ARQUIVO FTP</translation>
    </message>
    <message>
        <source>OBSOLETE20</source>
        <translation>OBSOLETO20</translation>
    </message>
    <message>
        <source>QUOTE ERROR</source>
        <translation>ERRO DE QUOTE</translation>
    </message>
    <message>
        <source>HTTP RETURNED ERROR</source>
        <translation>O HTTP RETORNOU UM ERRO</translation>
    </message>
    <message>
        <source>WRITE ERROR</source>
        <translation>ERRO DE GRAVAÇÃO</translation>
    </message>
    <message>
        <source>OBSOLETE24</source>
        <translation>OBSOLETO24</translation>
    </message>
    <message>
        <source>UPLOAD FAILED</source>
        <translation>FALHA NO ENVIO</translation>
    </message>
    <message>
        <source>READ ERROR</source>
        <translation>ERRO DE LEITURA</translation>
    </message>
    <message>
        <source>OUT OF MEMORY</source>
        <translation>MEMÓRIA INSUFICIENTE</translation>
    </message>
    <message>
        <source>OPERATION TIMEDOUT</source>
        <translation>TEMPO DA OPERAÇÃO ESGOTADO</translation>
    </message>
    <message>
        <source>OBSOLETE29</source>
        <translation>OBSOLETO29</translation>
    </message>
    <message>
        <source>FTP PORT FAILED</source>
        <translation>FALHA NO PORT FTP</translation>
    </message>
    <message>
        <source>FTP COULDNT USE REST</source>
        <translation>NÃO FOI POSSÍVEL USAR REST FTP</translation>
    </message>
    <message>
        <source>OBSOLETE32</source>
        <translation>OBSOLETO32</translation>
    </message>
    <message>
        <source>RANGE ERROR</source>
        <translation>ERRO DE INTERVALO</translation>
    </message>
    <message>
        <source>HTTP POST ERROR</source>
        <translation>ERRO HTTP POST</translation>
    </message>
    <message>
        <source>SSL CONNECT ERROR</source>
        <translation>ERRO DE CONEXÃO SSL</translation>
    </message>
    <message>
        <source>BAD DOWNLOAD RESUME</source>
        <translation>RETOMADA DO DOWNLOAD INVÁLIDA</translation>
    </message>
    <message>
        <source>FILE COULDNT READ FILE</source>
        <translation>NÃO FOI POSSÍVEL LER O ARQUIVO</translation>
    </message>
    <message>
        <source>LDAP CANNOT BIND</source>
        <translation>NÃO FOI POSSÍVEL VINCULAR AO LDAP</translation>
    </message>
    <message>
        <source>LDAP SEARCH FAILED</source>
        <translation>FALHA NA PESQUISA LDAP</translation>
    </message>
    <message>
        <source>OBSOLETE40</source>
        <translation>OBSOLETO40</translation>
    </message>
    <message>
        <source>FUNCTION NOT FOUND</source>
        <translation>FUNÇÃO NÃO ENCONTRADA</translation>
    </message>
    <message>
        <source>ABORTED BY CALLBACK</source>
        <translation>INTERROMPIDO PELO CALLBACK</translation>
    </message>
    <message>
        <source>BAD FUNCTION ARGUMENT</source>
        <translation>ARGUMENTO DE FUNÇÃO INVÁLIDO</translation>
    </message>
    <message>
        <source>OBSOLETE44</source>
        <translation>OBSOLETO44</translation>
    </message>
    <message>
        <source>INTERFACE FAILED</source>
        <translation>FALHA NA INTERFACE</translation>
    </message>
    <message>
        <source>OBSOLETE46</source>
        <translation>OBSOLETO46</translation>
    </message>
    <message>
        <source>TOO MANY REDIRECTS</source>
        <translation>REDIRECIONAMENTOS DEMAIS</translation>
    </message>
    <message>
        <source>UNKNOWN OPTION</source>
        <translation>OPÇÃO DESCONHECIDA</translation>
    </message>
    <message>
        <source>TELNET OPTION SYNTAX</source>
        <translation>SINTAXE DE OPÇÃO TELNET</translation>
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
        <translation>NADA RECEBIDO</translation>
    </message>
    <message>
        <source>SSL ENGINE NOTFOUND</source>
        <translation>MECANISMO SSL NÃO ENCONTRADO</translation>
    </message>
    <message>
        <source>SSL ENGINE SETFAILED</source>
        <translation>FALHA AO DEFINIR O MECANISMO SSL</translation>
    </message>
    <message>
        <source>SEND ERROR</source>
        <translation>ERRO DE ENVIO</translation>
    </message>
    <message>
        <source>RECV ERROR</source>
        <translation>ERRO DE RECEBIMENTO</translation>
    </message>
    <message>
        <source>OBSOLETE57</source>
        <translation>OBSOLETO57</translation>
    </message>
    <message>
        <source>SSL CERTPROBLEM</source>
        <translation>PROBLEMA NO CERTIFICADO SSL</translation>
    </message>
    <message>
        <source>SSL CIPHER</source>
        <translation>ERRO DE CIFRA SSL</translation>
    </message>
    <message>
        <source>PEER FAILED VERIFICATION</source>
        <translation>FALHA NA VERIFICAÇÃO DO PAR</translation>
    </message>
    <message>
        <source>BAD CONTENT ENCODING</source>
        <translation>CODIFICAÇÃO DE CONTEÚDO INVÁLIDA</translation>
    </message>
    <message>
        <source>LDAP INVALID URL</source>
        <translation>URL LDAP INVÁLIDA</translation>
    </message>
    <message>
        <source>FILESIZE EXCEEDED</source>
        <translation>TAMANHO DO ARQUIVO EXCEDIDO</translation>
    </message>
    <message>
        <source>USE SSL FAILED</source>
        <translation>FALHA AO USAR SSL</translation>
    </message>
    <message>
        <source>SEND FAIL REWIND</source>
        <translation>FALHA AO REBOBINAR O ENVIO</translation>
    </message>
    <message>
        <source>SSL ENGINE INITFAILED</source>
        <translation>FALHA AO INICIALIZAR O MECANISMO SSL</translation>
    </message>
    <message>
        <source>LOGIN DENIED</source>
        <translation>LOGIN NEGADO</translation>
    </message>
    <message>
        <source>TFTP NOTFOUND</source>
        <translation>TFTP: ARQUIVO NÃO ENCONTRADO</translation>
    </message>
    <message>
        <source>TFTP PERM</source>
        <translation>TFTP: PERMISSÃO NEGADA</translation>
    </message>
    <message>
        <source>REMOTE DISK FULL</source>
        <translation>DISCO REMOTO CHEIO</translation>
    </message>
    <message>
        <source>TFTP ILLEGAL</source>
        <translation>TFTP: OPERAÇÃO ILEGAL</translation>
    </message>
    <message>
        <source>TFTP UNKNOWNID</source>
        <translation>TFTP: ID DE TRANSFERÊNCIA DESCONHECIDO</translation>
    </message>
    <message>
        <source>REMOTE FILE EXISTS</source>
        <translation>O ARQUIVO REMOTO JÁ EXISTE</translation>
    </message>
    <message>
        <source>TFTP NOSUCHUSER</source>
        <translation>TFTP: USUÁRIO INEXISTENTE</translation>
    </message>
    <message>
        <source>CONV FAILED</source>
        <translation>FALHA NA CONVERSÃO</translation>
    </message>
    <message>
        <source>CONV REQD</source>
        <translation>CONVERSÃO NECESSÁRIA</translation>
    </message>
    <message>
        <source>SSL CACERT BADFILE</source>
        <translation>ARQUIVO DE CERTIFICADO CA SSL INVÁLIDO</translation>
    </message>
    <message>
        <source>REMOTE FILE NOT FOUND</source>
        <translation>ARQUIVO REMOTO NÃO ENCONTRADO</translation>
    </message>
    <message>
        <source>SSH ERROR</source>
        <translation>ERRO SSH</translation>
    </message>
    <message>
        <source>SSL SHUTDOWN FAILED</source>
        <translation>FALHA AO ENCERRAR O SSL</translation>
    </message>
    <message>
        <source>SOCKET NOT READY</source>
        <translation>SOCKET NÃO ESTÁ PRONTO</translation>
    </message>
    <message>
        <source>SSL CRL BADFILE</source>
        <translation>ARQUIVO CRL SSL INVÁLIDO</translation>
    </message>
    <message>
        <source>SSL ISSUER ERROR</source>
        <translation>ERRO DO EMISSOR SSL</translation>
    </message>
    <message>
        <source>FTP PRET FAILED</source>
        <translation>FALHA NO PRET FTP</translation>
    </message>
    <message>
        <source>RTSP CSEQ ERROR</source>
        <translation>ERRO DE CSEQ RTSP</translation>
    </message>
    <message>
        <source>RTSP SESSION ERROR</source>
        <translation>ERRO DE SESSÃO RTSP</translation>
    </message>
    <message>
        <source>FTP BAD FILE LIST</source>
        <translation>LISTA DE ARQUIVOS FTP INVÁLIDA</translation>
    </message>
    <message>
        <source>CHUNK FAILED</source>
        <translation>FALHA NO BLOCO</translation>
    </message>
    <message>
        <source>NO CONNECTION AVAILABLE</source>
        <translation>NENHUMA CONEXÃO DISPONÍVEL</translation>
    </message>
    <message>
        <source>SSL PINNED PUBKEY NOT MATCH</source>
        <translation>A CHAVE PÚBLICA SSL FIXADA NÃO CORRESPONDE</translation>
    </message>
    <message>
        <source>SSL INVALIDCERTSTATUS</source>
        <translation>STATUS DO CERTIFICADO SSL INVÁLIDO</translation>
    </message>
    <message>
        <source>HTTP2 STREAM ERROY</source>
        <translation>ERRO DE FLUXO HTTP2</translation>
    </message>
    <message>
        <source>RECURSIVE API CALL</source>
        <translation>CHAMADA DE API RECURSIVA</translation>
    </message>
    <message>
        <source>AUTH ERROR</source>
        <translation>ERRO DE AUTENTICAÇÃO</translation>
    </message>
    <message>
        <source>HTTP3 PROBLEM</source>
        <translation>PROBLEMA HTTP3</translation>
    </message>
    <message>
        <source>QUIC CONNECT ERROR</source>
        <translation>ERRO DE CONEXÃO QUIC</translation>
    </message>
    <message>
        <source>OPEN FILE ERROR</source>
        <translation>ERRO AO ABRIR O ARQUIVO</translation>
    </message>
    <message>
        <source>INTENEL ERROR</source>
        <translation>ERRO INTERNO</translation>
    </message>
    <message>
        <source>DOWNLOAD ERROR</source>
        <translation>ERRO DE DOWNLOAD</translation>
    </message>
    <message>
        <source>PARSE URL ERROR</source>
        <translation>ERRO AO ANALISAR A URL</translation>
    </message>
    <message>
        <source>HTTP INVALID REQUEST</source>
        <translation>HTTP: SOLICITAÇÃO INVÁLIDA</translation>
    </message>
    <message>
        <source>HTTP UNAUTHORIZED</source>
        <translation>HTTP: NÃO AUTORIZADO</translation>
    </message>
    <message>
        <source>HTTP ACCESS FORBIDDEN</source>
        <translation>HTTP: ACESSO PROIBIDO</translation>
    </message>
    <message>
        <source>HTTP FILE NOT FOUND</source>
        <translation>HTTP: ARQUIVO NÃO ENCONTRADO</translation>
    </message>
    <message>
        <source>HTTP RESOURCE FORBIDDEN</source>
        <translation>HTTP: RECURSO PROIBIDO</translation>
    </message>
    <message>
        <source>HTTP UNACCEPTABLE</source>
        <translation>HTTP: NÃO ACEITÁVEL</translation>
    </message>
    <message>
        <source>HTTP PROXY AUTHENTICATION REQUIRED</source>
        <translation>HTTP: AUTENTICAÇÃO DE PROXY NECESSÁRIA</translation>
    </message>
    <message>
        <source>HTTP NEVER AVAILABLE</source>
        <translation>HTTP: NÃO ESTÁ MAIS DISPONÍVEL</translation>
    </message>
    <message>
        <source>HTTP PREREQUISITE FAILURE</source>
        <translation>HTTP: FALHA NA PRÉ-CONDIÇÃO</translation>
    </message>
    <message>
        <source>HTTP REQUEST URI TOO LONG</source>
        <translation>HTTP: URI DA SOLICITAÇÃO MUITO LONGO</translation>
    </message>
    <message>
        <source>HTTP INTERNAL SERVER ERROR</source>
        <translation>HTTP: ERRO INTERNO DO SERVIDOR</translation>
    </message>
    <message>
        <source>HTTP SERVER DOES NOT SUPPORT THE REQUEST</source>
        <translation>HTTP: O SERVIDOR NÃO SUPORTA A SOLICITAÇÃO</translation>
    </message>
    <message>
        <source>HTTP GATEWAY ERROR</source>
        <translation>HTTP: ERRO DE GATEWAY</translation>
    </message>
    <message>
        <source>HTTP CANNOT GET SERVICE</source>
        <translation>HTTP: SERVIÇO INDISPONÍVEL</translation>
    </message>
    <message>
        <source>UNKNOWN</source>
        <translation>DESCONHECIDO</translation>
    </message>
</context>
</TS>
