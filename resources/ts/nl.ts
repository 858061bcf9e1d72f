<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>LibraryItem</name>
    <message>
        <source>Error</source>
        <translation>Fout</translation>
    </message>
</context>
<context>
    <name>NetworkErrorCode</name>
    <message>
        <source>UNSUPPORTED PROTOCOL</source>
        <translation>NIET-ONDERSTEUND PROTOCOL</translation>
    </message>
    <message>
        <source>FAILED INIT</source>
        <translation>INITIALISATIE MISLUKT</translation>
    </message>
    <message>
        <source>URL MALFORMAT</source>
        <translation>ONGELDIGE URL</translation>
    </message>
    <message>
        <source>NOT BUILT IN</source>
        <translation>NIET INGEBOUWD</translation>
    </message>
    <message>
        <source>COULDNT RESOLVE PROXY</source>
        <translation>KAN PROXY NIET HERLEIDEN</translation>
    </message>
    <message>
        <source>COULDNT RESOLVE HOST</source>
        <translation>KAN HOST NIET HERLEIDEN</translation>
    </message>
    <message>
        <source>COULDNT CONNECT</source>
        <translation>KAN GEEN VERBINDING MAKEN</translation>
    </message>
    <message>
        <source>WEIRD SERVER REPLY</source>
        <translation>ONVERWACHT ANTWOORD VAN SERVER</translation>
    </message>
    <message>
        <source>REMOTE ACCESS DENIED</source>
        <translation>EXTERNE TOEGANG GEWEIGERD</translation>
    </message>
    <message>
        <source>FTP ACCEPT FAILED</source>
        <translation>FTP-ACCEPTATIE MISLUKT</translation>
    </message>
    <message>
        <source>FTP WEIRD PASS REPLY</source>
        <translation>ONVERWACHT FTP-ANTWOORD OP PASS</translation>
    </message>
    <message>
        <source>FTP ACCEPT TIMEOUT</source>
        <translation>TIME-OUT BIJ FTP-ACCEPTATIE</translation>
    </message>
    <message>
        <source>FTP WEIRD PASV REPLY</source>
        <translation>ONVERWACHT FTP-ANTWOORD OP PASV</translation>
    </message>
    <message>
        <source>FTP WEIRD 227 FORMAT</source>
        <translation>ONVERWACHT FTP 227-FORMAAT</translation>
    </message>
    <message>
        <source>FTP CANT GET HOST</source>
        <translation>KAN FTP-HOST NIET BEPALEN</translation>
    </message>
    <message>
        <source>HTTP2 PROBLEM</source>
        <translation>HTTP2-PROBLEEM</translation>
    </message>
    <message>
        <source>FTP COULDNT SET TYPE</source>
        <translation>KAN FTP-TYPE NIET INSTELLEN</translation>
    </message>
    <message>
        <source>PARTIAL FILE</source>
        <translation>ONVOLLEDIG BESTAND</translation>
    </message>
    <message>
        <source>FTP COULDNT RETR FILE</source>
        <translation>KAN FTP-BESTAND NIET OPHALEN</translation>
    </message>
    <message>
        <source>OBSOLETE20</source>
        <translation>VEROUDERD20</translation>
    </message>
    <message>
        <source>QUOTE ERROR</source>
        <translation>QUOTE-FOUT</translation>
    </message>
    <message>
        <source>HTTP RETURNED ERROR</source>
        <translation>HTTP GAF EEN FOUT TERUG</translation>
    </message>
    <message>
        <source>WRITE ERROR</source>
        <translation>SCHRIJFFOUT</translation>
    </message>
    <message>
        <source>OBSOLETE24</source>
        <translation>VEROUDERD24</translation>
    </message>
    <message>
        <source>UPLOAD FAILED</source>
        <translation>UPLOADEN MISLUKT</translation>
    </message>
    <message>
        <source>READ ERROR</source>
        <translation>LEESFOUT</translation>
    </message>
    <message>
        <source>OUT OF MEMORY</source>
        <translation>ONVOLDOENDE GEHEUGEN</translation>
    </message>
    <message>
        <source>OPERATION TIMEDOUT</source>
        <translation>TIME-OUT VAN BEWERKING</translation>
    </message>
    <message>
        <source>OBSOLETE29</source>
        <translation>VEROUDERD29</translation>
    </message>
    <message>
        <source>FTP PORT FAILED</source>
        <translation>FTP-PORT MISLUKT</translation>
    </message>
    <message>
        <source>FTP COULDNT USE REST</source>
        <translation>KAN FTP-REST NIET GEBRUIKEN</translation>
    </message>
    <message>
        <source>OBSOLETE32</source>
        <translation>VEROUDERD32</translation>
    </message>
    <message>
        <source>RANGE ERROR</source>
        <translation>BEREIKFOUT</translation>
    </message>
    <message>
        <source>HTTP POST ERROR</source>
        <translation>HTTP POST-FOUT</translation>
    </message>
    <message>
        <source>SSL CONNECT ERROR</source>
        <translation>SSL-VERBINDINGSFOUT</translation>
    </message>
    <message>
        <source>BAD DOWNLOAD RESUME</source>
        <translation>HERVATTEN VAN DOWNLOAD MISLUKT</translation>
    </message>
    <message>
        <source>FILE COULDNT READ FILE</source>
        <translation>KAN BESTAND NIET LEZEN</translation>
    </message>
    <message>
        <source>LDAP CANNOT BIND</source>
        <translation>KAN NIET BINDEN MET LDAP</translation>
    </message>
    <message>
        <source>LDAP SEARCH FAILED</source>
        <translation>LDAP-ZOEKOPDRACHT MISLUKT</translation>
    </message>
    <message>
        <source>OBSOLETE40</source>
        <translation>VEROUDERD40</translation>
    </message>
    <message>
        <source>FUNCTION NOT FOUND</source>
        <translation>FUNCTIE NIET GEVONDEN</translation>
    </message>
    <message>
        <source>ABORTED BY CALLBACK</source>
        <translation>AFGEBROKEN DOOR CALLBACK</translation>
    </message>
    <message>
        <source>BAD FUNCTION ARGUMENT</source>
        <translation>ONGELDIG FUNCTIEARGUMENT</translation>
    </message>
    <message>
        <source>OBSOLETE44</source>
        <translation>VEROUDERD44</translation>
    </message>
    <message>
        <source>INTERFACE FAILED</source>
        <translation>INTERFACE MISLUKT</translation>
    </message>
    <message>
        <source>OBSOLETE46</source>
        <translation>VEROUDERD46</translation>
    </message>
    <message>
        <source>TOO MANY REDIRECTS</source>
        <translation>TE VEEL DOORVERWIJZINGEN</translation>
    </message>
    <message>
        <source>UNKNOWN OPTION</source>
        <translation>ONBEKENDE OPTIE</translation>
    </message>
    <message>
        <source>TELNET OPTION SYNTAX</source>
        <translation>SYNTAXIS VAN TELNET-OPTIE</translation>
    </message>
    <message>
        <source>OBSOLETE50</source>
        <translation>VEROUDERD50</translation>
    </message>
    <message>
        <source>OBSOLETE51</source>
        <translation>VEROUDERD51</translation>
    </message>
    <message>
        <source>GOT NOTHING</source>
        <translation>NIETS ONTVANGEN</translation>
    </message>
    <message>
        <source>SSL ENGINE NOTFOUND</source>
        <translation>SSL-ENGINE NIET GEVONDEN</translation>
    </message>
    <message>
        <source>SSL ENGINE SETFAILED</source>
        <translation>INSTELLEN VAN SSL-ENGINE MISLUKT</translation>
    </message>
    <message>
        <source>SEND ERROR</source>
        <translation>VERZENDFOUT</translation>
    </message>
    <message>
        <source>RECV ERROR</source>
        <translation>ONTVANGSTFOUT</translation>
    </message>
    <message>
        <source>OBSOLETE57</source>
        <translation>VEROUDERD57</translation>
    </message>
    <message>
        <source>SSL CERTPROBLEM</source>
        <translation>PROBLEEM MET SSL-CERTIFICAAT</translation>
    </message>
    <message>
        <source>SSL CIPHER</source>
        <translation>SSL-CODERINGSFOUT</translation>
    </message>
    <message>
        <source>PEER FAILED VERIFICATION</source>
        <translation>VERIFICATIE VAN PEER MISLUKT</translation>
    </message>
    <message>
        <source>BAD CONTENT ENCODING</source>
        <translation>ONGELDIGE INHOUDSCODERING</translation>
    </message>
    <message>
        <source>LDAP INVALID URL</source>
        <translation>ONGELDIGE LDAP-URL</translation>
    </message>
    <message>
        <source>FILESIZE EXCEEDED</source>
        <translation>BESTANDSGROOTTE OVERSCHREDEN</translation>
    </message>
    <message>
        <source>USE SSL FAILED</source>
        <translation>GEBRUIK VAN SSL MISLUKT</translation>
    </message>
    <message>
        <source>SEND FAIL REWIND</source>
        <translation>TERUGSPOELEN BIJ VERZENDEN MISLUKT</translation>
    </message>
    <message>
        <source>SSL ENGINE INITFAILED</source>
        <translation>INITIALISATIE VAN SSL-ENGINE MISLUKT</translation>
    </message>
    <message>
        <source>LOGIN DENIED</source>
        <translation>AANMELDING GEWEIGERD</translation>
    </message>
    <message>
        <source>TFTP NOTFOUND</source>
        <translation>TFTP: BESTAND NIET GEVONDEN</translation>
    </message>
    <message>
        <source>TFTP PERM</source>
        <translation>TFTP: GEEN TOESTEMMING</translation>
    </message>
    <message>
        <source>REMOTE DISK FULL</source>
        <translation>EXTERNE SCHIJF VOL</translation>
    </message>
    <message>
        <source>TFTP ILLEGAL</source>
        <translation>TFTP: ONGELDIGE BEWERKING</translation>
    </message>
    <message>
        <source>TFTP UNKNOWNID</source>
        <translation>TFTP: ONBEKENDE OVERDRACHTS-ID</translation>
    </message>
    <message>
        <source>REMOTE FILE EXISTS</source>
        <translation>EXTERN BESTAND BESTAAT AL</translation>
    </message>
    <message>
        <source>TFTP NOSUCHUSER</source>
        <translation>TFTP: GEBRUIKER BESTAAT NIET</translation>
    </message>
    <message>
        <source>CONV FAILED</source>
        <translation>CONVERSIE MISLUKT</translation>
    </message>
    <message>
        <source>CONV REQD</source>
        <translation>CONVERSIE VEREIST</translation>
    </message>
    <message>
        <source>SSL CACERT BADFILE</source>
        <translation>ONGELDIG SSL CA-CERTIFICAATBESTAND</translation>
    </message>
    <message>
        <source>REMOTE FILE NOT FOUND</source>
        <translation>EXTERN BESTAND NIET GEVONDEN</translation>
    </message>
    <message>
        <source>SSH ERROR</source>
        <translation>SSH-FOUT</translation>
    </message>
    <message>
        <source>SSL SHUTDOWN FAILED</source>
        <translation>AFSLUITEN VAN SSL MISLUKT</translation>
    </message>
    <message>
        <source>SOCKET NOT READY</source>
        <translation>SOCKET NIET GEREED</translation>
    </message>
    <message>
        <source>SSL CRL BADFILE</source>
        <translation>ONGELDIG SSL CRL-BESTAND</translation>
    </message>
    <message>
        <source>SSL ISSUER ERROR</source>
        <translation>SSL-UITGEVERSFOUT</translation>
    </message>
    <message>
        <source>FTP PRET FAILED</source>
        <translation>FTP-PRET MISLUKT</translation>
    </message>
    <message>
        <source>RTSP CSEQ ERROR</source>
        <translation>RTSP CSEQ-FOUT</translation>
    </message>
    <message>
        <source>RTSP SESSION ERROR</source>
        <translation>RTSP-SESSIEFOUT</translation>
    </message>
    <message>
        <source>FTP BAD FILE LIST</source>
        <translation>ONGELDIGE FTP-BESTANDSLIJST</translation>
    </message>
    <message>
        <source>CHUNK FAILED</source>
        <translation>BLOK MISLUKT</translation>
    </message>
    <message>
        <source>NO CONNECTION AVAILABLE</source>
        <translation>GEEN VERBINDING BESCHIKBAAR</translation>
    </message>
    <message>
        <source>SSL PINNED PUBKEY NOT MATCH</source>
        <translation>VASTGEZETTE SSL-SLEUTEL KOMT NIET OVEREEN</translation>
    </message>
    <message>
        <source>SSL INVALIDCERTSTATUS</source>
        <translation>ONGELDIGE SSL-CERTIFICAATSTATUS</translation>
    </message>
    <message>
        <source>HTTP2 STREAM ERROY</source>
        <translation>HTTP2-STREAMFOUT</translation>
    </message>
    <message>
        <source>RECURSIVE API CALL</source>
        <translation>RECURSIEVE API-AANROEP</translation>
    </message>
    <message>
        <source>AUTH ERROR</source>
        <translation>AUTHENTICATIEFOUT</translation>
    </message>
    <message>
        <source>HTTP3 PROBLEM</source>
        <translation>HTTP3-PROBLEEM</translation>
    </message>
    <message>
        <source>QUIC CONNECT ERROR</source>
        <translation>QUIC-VERBINDINGSFOUT</translation>
    </message>
    <message>
        <source>OPEN FILE ERROR</source>
        <translation>FOUT BIJ OPENEN VAN BESTAND</translation>
    </message>
    <message>
        <source>INTENEL ERROR</source>
        <translation>INTERNE FOUT</translation>
    </message>
    <message>
        <source>DOWNLOAD ERROR</source>
        <translation>DOWNLOADFOUT</translation>
    </message>
    <message>
        <source>PARSE URL ERROR</source>
        <translation>FOUT BIJ ANALYSEREN VAN URL</translation>
    </message>
    <message>
        <source>HTTP INVALID REQUEST</source>
        <translation>HTTP: ONGELDIG VERZOEK</translation>
    </message>
    <message>
        <source>HTTP UNAUTHORIZED</source>
        <translation>HTTP: NIET GEAUTORISEERD</translation>
    </message>
    <message>
        <source>HTTP ACCESS FORBIDDEN</source>
        <translation>HTTP: TOEGANG VERBODEN</translation>
    </message>
    <message>
        <source>HTTP FILE NOT FOUND</source>
        <translation>HTTP: BESTAND NIET GEVONDEN</translation>
    </message>
    <message>
        <source>HTTP RESOURCE FORBIDDEN</source>
        <translation>HTTP: BRON VERBODEN</translation>
    </message>
    <message>
        <source>HTTP UNACCEPTABLE</source>
        <translation>HTTP: NIET AANVAARDBAAR</translation>
    </message>
    <message>
        <source>HTTP PROXY AUTHENTICATION REQUIRED</source>
        <translation>HTTP: PROXYVERIFICATIE VEREIST</translation>
    </message>
    <message>
        <source>HTTP NEVER AVAILABLE</source>
        <translation>HTTP: NIET MEER BESCHIKBAAR</translation>
    </message>
    <message>
        <source>HTTP PREREQUISITE FAILURE</source>
        <translation>HTTP: VOORWAARDE MISLUKT</translation>
    </message>
    <message>
        <source>HTTP REQUEST URI TOO LONG</source>
        <translation>HTTP: VERZOEK-URI TE LANG</translation>
    </message>
    <message>
        <source>HTTP INTERNAL SERVER ERROR</source>
        <translation>HTTP: INTERNE SERVERFOUT</translation>
    </message>
    <message>
        <source>HTTP SERVER DOES NOT SUPPORT THE REQUEST</source>
        <translation>HTTP: SERVER ONDERSTEUNT HET VERZOEK NIET</translation>
    </message>
    <message>
        <source>HTTP GATEWAY ERROR</source>
        <translation>HTTP: GATEWAYFOUT</translation>
    </message>
    <message>
        <source>HTTP CANNOT GET SERVICE</source>
        <translation>HTTP: DIENST NIET BESCHIKBAAR</translation>
    </message>
    <message>
        <source>UNKNOWN</source>
        <translation>ONBEKEND</translation>
    </message>
</context>
</TS>
