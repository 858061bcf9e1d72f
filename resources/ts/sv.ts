<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv">
<context>
    <name>LibraryItem</name>
    <message>
        <source>Error</source>
        <translation>Fel</translation>
    </message>
</context>
<context>
    <name>NetworkErrorCode</name>
    <message>
        <source>UNSUPPORTED PROTOCOL</source>
        <translation>PROTOKOLLET STÖDS INTE</translation>
    </message>
    <message>
        <source>FAILED INIT</source>
        <translation>INITIERINGEN MISSLYCKADES</translation>
    </message>
    <message>
        <source>URL MALFORMAT</source>
        <translation>FELAKTIG URL</translation>
    </message>
    <message>
        <source>NOT BUILT IN</source>
        <translation>INTE INBYGGD</translation>
    </message>
    <message>
        <source>COULDNT RESOLVE PROXY</source>
        <translation>KUNDE INTE SLÅ UPP PROXYSERVERN</translation>
    </message>
    <message>
        <source>COULDNT RESOLVE HOST</source>
        <translation>KUNDE INTE SLÅ UPP VÄRDEN</translation>
    </message>
    <message>
        <source>COULDNT CONNECT</source>
        <translation>KUNDE INTE ANSLUTA</translation>
    </message>
    <message>
        <source>WEIRD SERVER REPLY</source>
        <translation>OVÄNTAT SVAR FRÅN SERVERN</translation>
    </message>
    <message>
        <source>REMOTE ACCESS DENIED</source>
        <translation>FJÄRRÅTKOMST NEKAD</translation>
    </message>
    <message>
        <source>FTP ACCEPT FAILED</source>
        <translation>FTP-ACCEPT MISSLYCKADES</translation>
    </message>
    <message>
        <source>FTP WEIRD PASS REPLY</source>
        <translation>OVÄNTAT FTP-SVAR PÅ PASS</translation>
    </message>
    <message>
        <source>FTP ACCEPT TIMEOUT</source>
        <translation>TIDSGRÄNS FÖR FTP-ACCEPT</translation>
    </message>
    <message>
        <source>FTP WEIRD PASV REPLY</source>
        <translation>OVÄNTAT FTP-SVAR PÅ PASV</translation>
    </message>
    <message>
        <source>FTP WEIRD 227 FORMAT</source>
        <translation>OVÄNTAT FTP 227-FORMAT</translation>
    </message>
    <message>
        <source>FTP CANT GET HOST</source>
        <translation>KAN INTE HÄMTA FTP-VÄRDEN</translation>
    </message>
    <message>
        <source>HTTP2 PROBLEM</source>
        <translation>HTTP2-PROBLEM</translation>
    </message>
    <message>
        <source>FTP COULDNT SET TYPE</source>
        <translation>KUNDE INTE ANGE FTP-TYP</translation>
    </message>
    <message>
        <source>PARTIAL FILE</source>
        <translation>OFULLSTÄNDIG FIL</translation>
    </message>
    <message>
        <source>FTP COULDNT RETR FILE</source>
        <translation>KUNDE INTE HÄMTA FTP-FILEN</translation>
    </message>
    <message>
        <source>OBSOLETE20</source>
        <translation>FÖRÅLDRAD20</translation>
    </message>
    <message>
        <source>QUOTE ERROR</source>
        <translation>QUOTE-FEL</translation>
    </message>
    <message>
        <source>HTTP RETURNED ERROR</source>
        <translation>HTTP RETURNERADE ETT FEL</translation>
    </message>
    <message>
        <source>WRITE ERROR</source>
        <translation>SKRIVFEL</translation>
    </message>
    <message>
        <source>OBSOLETE24</source>
        <translation>FÖRÅLDRAD24</translation>
    </message>
    <message>
        <source>UPLOAD FAILED</source>
        <translation>UPPLADDNINGEN MISSLYCKADES</translation>
    </message>
    <message>
        <source>READ ERROR</source>
        <translation>LÄSFEL</translation>
    </message>
    <message>
        <source>OUT OF MEMORY</source>
        <translation>SLUT PÅ MINNE</translation>
    </message>
    <message>
        <source>OPERATION TIMEDOUT</source>
        <translation>ÅTGÄRDEN TOG FÖR LÅNG TID</translation>
    </message>
    <message>
        <source>OBSOLETE29</source>
        <translation>FÖRÅLDRAD29</translation>
    </message>
    <message>
        <source>FTP PORT FAILED</source>
        <translation>FTP-PORT MISSLYCKADES</translation>
    </message>
    <message>
        <source>FTP COULDNT USE REST</source>
        <translation>KUNDE INTE ANVÄNDA FTP-REST</translation>
    </message>
    <message>
        <source>OBSOLETE32</source>
        <translation>FÖRÅLDRAD32</translation>
    </message>
    <message>
        <source>RANGE ERROR</source>
        <translation>INTERVALLFEL</translation>
    </message>
    <message>
        <source>HTTP POST ERROR</source>
        <translation>HTTP POST-FEL</translation>
    </message>
    <message>
        <source>SSL CONNECT ERROR</source>
        <translation>SSL-ANSLUTNINGSFEL</translation>
    </message>
    <message>
        <source>BAD DOWNLOAD RESUME</source>
        <translation>NEDLADDNINGEN KUNDE INTE ÅTERUPPTAS</translation>
    </message>
    <message>
        <source>FILE COULDNT READ FILE</source>
        <translation>KUNDE INTE LÄSA FILEN</translation>
    </message>
    <message>
        <source>LDAP CANNOT BIND</source>
        <translation>KAN INTE BINDA TILL LDAP</translation>
    </message>
    <message>
        <source>LDAP SEARCH FAILED</source>
        <translation>LDAP-SÖKNINGEN MISSLYCKADES</translation>
    </message>
    <message>
        <source>OBSOLETE40</source>
        <translation>FÖRÅLDRAD40</translation>
    </message>
    <message>
        <source>FUNCTION NOT FOUND</source>
        <translation>FUNKTIONEN HITTADES INTE</translation>
    </message>
    <message>
        <source>ABORTED BY CALLBACK</source>
        <translation>AVBRUTET AV ÅTERANROP</translation>
    </message>
    <message>
        <source>BAD FUNCTION ARGUMENT</source>
        <translation>OGILTIGT FUNKTIONSARGUMENT</translation>
    </message>
    <message>
        <source>OBSOLETE44</source>
        <translation>FÖRÅLDRAD44</translation>
    </message>
    <message>
        <source>INTERFACE FAILED</source>
        <translation>GRÄNSSNITTET MISSLYCKADES</translation>
    </message>
    <message>
        <source>OBSOLETE46</source>
        <translation>FÖRÅLDRAD46</translation>
    </message>
    <message>
        <source>TOO MANY REDIRECTS</source>
        <translation>FÖR MÅNGA OMDIRIGERINGAR</translation>
    </message>
    <message>
        <source>UNKNOWN OPTION</source>
        <translation>OKÄNT ALTERNATIV</translation>
    </message>
    <message>
        <source>TELNET OPTION SYNTAX</source>
        <translation>SYNTAX FÖR TELNET-ALTERNATIV</translation>
    </message>
    <message>
        <source>OBSOLETE50</source>
        <translation>FÖRÅLDRAD50</translation>
    </message>
    <message>
        <source>OBSOLETE51</source>
        <translation>FÖRÅLDRAD51</translation>
    </message>
    <message>
        <source>GOT NOTHING</source>
        <translation>INGET SVAR</translation>
    </message>
    <message>
        <source>SSL ENGINE NOTFOUND</source>
        <translation>SSL-MOTORN HITTADES INTE</translation>
    </message>
    <message>
        <source>SSL ENGINE SETFAILED</source>
        <translation>KUNDE INTE STÄLLA IN SSL-MOTORN</translation>
    </message>
    <message>
        <source>SEND ERROR</source>
        <translation>SÄNDFEL</translation>
    </message>
    <message>
        <source>RECV ERROR</source>
        <translation>MOTTAGNINGSFEL</translation>
    </message>
    <message>
        <source>OBSOLETE57</source>
        <translation>FÖRÅLDRAD57</translation>
    </message>
    <message>
        <source>SSL CERTPROBLEM</source>
        <translation>PROBLEM MED SSL-CERTIFIKAT</translation>
    </message>
    <message>
        <source>SSL CIPHER</source>
        <translation>SSL-CHIFFERFEL</translation>
    </message>
    <message>
        <source>PEER FAILED VERIFICATION</source>
        <translation>MOTPARTEN KUNDE INTE VERIFIERAS</translation>
    </message>
    <message>
        <source>BAD CONTENT ENCODING</source>
        <translation>FELAKTIG INNEHÅLLSKODNING</translation>
    </message>
    <message>
        <source>LDAP INVALID URL</source>
        <translation>OGILTIG LDAP-URL</translation>
    </message>
    <message>
        <source>FILESIZE EXCEEDED</source>
        <translation>FILSTORLEKEN ÖVERSKREDS</translation>
    </message>
    <message>
        <source>USE SSL FAILED</source>
        <translation>KUNDE INTE ANVÄNDA SSL</translation>
    </message>
    <message>
        <source>SEND FAIL REWIND</source>
        <translation>KUNDE INTE SPOLA TILLBAKA VID SÄNDNING</translation>
    </message>
    <message>
        <source>SSL ENGINE INITFAILED</source>
        <translation>SSL-MOTORN KUNDE INTE INITIERAS</translation>
    </message>
    <message>
        <source>LOGIN DENIED</source>
        <translation>INLOGGNING NEKAD</translation>
    </message>
    <message>
        <source>TFTP NOTFOUND</source>
        <translation>TFTP: FILEN HITTADES INTE</translation>
    </message>
    <message>
        <source>TFTP PERM</source>
        <translation>TFTP: ÅTKOMST NEKAD</translation>
    </message>
    <message>
        <source>REMOTE DISK FULL</source>
        <translation>FJÄRRDISKEN ÄR FULL</translation>
    </message>
    <message>
        <source>TFTP ILLEGAL</source>
        <translation>TFTP: OTILLÅTEN ÅTGÄRD</translation>
    </message>
    <message>
        <source>TFTP UNKNOWNID</source>
        <translation>TFTP: OKÄNT ÖVERFÖRINGS-ID</translation>
    </message>
    <message>
        <source>REMOTE FILE EXISTS</source>
        <translation>FJÄRRFILEN FINNS REDAN</translation>
    </message>
    <message>
        <source>TFTP NOSUCHUSER</source>
        <translation>TFTP: ANVÄNDAREN FINNS INTE</translation>
    </message>
    <message>
        <source>CONV FAILED</source>
        <translation>KONVERTERINGEN MISSLYCKADES</translation>
    </message>
    <message>
        <source>CONV REQD</source>
        <translation>KONVERTERING KRÄVS</translation>
    </message>
    <message>
        <source>SSL CACERT BADFILE</source>
        <translation>OGILTIG SSL CA-CERTIFIKATFIL</translation>
    </message>
    <message>
        <source>REMOTE FILE NOT FOUND</source>
        <translation>FJÄRRFILEN HITTADES INTE</translation>
    </message>
    <message>
        <source>SSH ERROR</source>
        <translation>SSH-FEL</translation>
    </message>
    <message>
        <source>SSL SHUTDOWN FAILED</source>
        <translation>SSL-AVSLUTNINGEN MISSLYCKADES</translation>
    </message>
    <message>
        <source>SOCKET NOT READY</source>
        <translation>SOCKETEN ÄR INTE REDO</translation>
    </message>
    <message>
        <source>SSL CRL BADFILE</source>
        <translation>OGILTIG SSL CRL-FIL</translation>
    </message>
    <message>
        <source>SSL ISSUER ERROR</source>
        <translation>SSL-UTFÄRDARFEL</translation>
    </message>
    <message>
        <source>FTP PRET FAILED</source>
        <translation>FTP-PRET MISSLYCKADES</translation>
    </message>
    <message>
        <source>RTSP CSEQ ERROR</source>
        <translation>RTSP CSEQ-FEL</translation>
    </message>
    <message>
        <source>RTSP SESSION ERROR</source>
        <translation>RTSP-SESSIONSFEL</translation>
    </message>
    <message>
        <source>FTP BAD FILE LIST</source>
        <translation>OGILTIG FTP-FILLISTA</translation>
    </message>
    <message>
        <source>CHUNK FAILED</source>
        <translation>BLOCKET MISSLYCKADES</translation>
    </message>
    <message>
        <source>NO CONNECTION AVAILABLE</source>
        <translation>INGEN ANSLUTNING TILLGÄNGLIG</translation>
    </message>
    <message>
        <source>SSL PINNED PUBKEY NOT MATCH</source>
        <translation>FÄST SSL-NYCKEL MATCHAR INTE</translation>
    </message>
    <message>
        <source>SSL INVALIDCERTSTATUS</source>
        <translation>OGILTIG SSL-CERTIFIKATSTATUS</translation>
    </message>
    <message>
        <source>HTTP2 STREAM ERROY</source>
        <translation>HTTP2-STRÖMFEL</translation>
    </message>
    <message>
        <source>RECURSIVE API CALL</source>
        <translation>REKURSIVT API-ANROP</translation>
    </message>
    <message>
        <source>AUTH ERROR</source>
        <translation>AUTENTISERINGSFEL</translation>
    </message>
    <message>
        <source>HTTP3 PROBLEM</source>
        <translation>HTTP3-PROBLEM</translation>
    </message>
    <message>
        <source>QUIC CONNECT ERROR</source>
        <translation>QUIC-ANSLUTNINGSFEL</translation>
    </message>
    <message>
        <source>OPEN FILE ERROR</source>
        <translation>FEL VID ÖPPNING AV FIL</translation>
    </message>
    <message>
        <source>INTENEL ERROR</source>
        <translation>INTERNT FEL</translation>
    </message>
    <message>
        <source>DOWNLOAD ERROR</source>
        <translation>NEDLADDNINGSFEL</translation>
    </message>
    <message>
        <source>PARSE URL ERROR</source>
        <translation>FEL VID TOLKNING AV URL</translation>
    </message>
    <message>
        <source>HTTP INVALID REQUEST</source>
        <translation>HTTP: OGILTIG BEGÄRAN</translation>
    </message>
    <message>
        <source>HTTP UNAUTHORIZED</source>
        <translation>HTTP: OBEHÖRIG</translation>
    </message>
    <message>
        <source>HTTP ACCESS FORBIDDEN</source>
        <translation>HTTP: ÅTKOMST FÖRBJUDEN</translation>
    </message>
    <message>
        <source>HTTP FILE NOT FOUND</source>
        <translation>HTTP: FILEN HITTADES INTE</translation>
    </message>
    <message>
        <source>HTTP RESOURCE FORBIDDEN</source>
        <translation>HTTP: RESURSEN ÄR FÖRBJUDEN</translation>
    </message>
    <message>
        <source>HTTP UNACCEPTABLE</source>
        <translation>HTTP: INTE GODTAGBART</translation>
    </message>
    <message>
        <source>HTTP PROXY AUTHENTICATION REQUIRED</source>
        <translation>HTTP: PROXYAUTENTISERING KRÄVS</translation>
    </message>
    <message>
        <source>HTTP NEVER AVAILABLE</source>
        <translation>HTTP: INTE LÄNGRE TILLGÄNGLIG</translation>
    </message>
    <message>
        <source>HTTP PREREQUISITE FAILURE</source>
        <translation>HTTP: FÖRVILLKORET UPPFYLLDES INTE</translation>
    </message>
    <message>
        <source>HTTP REQUEST URI TOO LONG</source>
        <translation>HTTP: BEGÄRANS-URI ÄR FÖR LÅNG</translation>
    </message>
    <message>
        <source>HTTP INTERNAL SERVER ERROR</source>
        <translation>HTTP: INTERNT SERVERFEL</translation>
    </message>
    <message>
        <source>HTTP SERVER DOES NOT SUPPORT THE REQUEST</source>
        <translation>HTTP: SERVERN STÖDER INTE BEGÄRAN</translation>
    </message>
    <message>
        <source>HTTP GATEWAY ERROR</source>
        <translation>HTTP: GATEWAYFEL</translation>
    </message>
    <message>
        <source>HTTP CANNOT GET SERVICE</source>
        <translation>HTTP: TJÄNSTEN ÄR INTE TILLGÄNGLIG</translation>
    </message>
    <message>
        <source>UNKNOWN</source>
        <translation>OKÄNT</translation>
    </message>
</context>
</TS>
