<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>LibraryItem</name>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
</context>
<context>
    <name>NetworkErrorCode</name>
    <message>
        <source>UNSUPPORTED PROTOCOL</source>
        <translation>NICHT UNTERSTÜTZTES PROTOKOLL</translation>
    </message>
    <message>
        <source>FAILED INIT</source>
        <translation>INITIALISIERUNG FEHLGESCHLAGEN</translation>
    </message>
    <message>
        <source>URL MALFORMAT</source>
        <translation>FEHLERHAFTE URL</translation>
    </message>
    <message>
        <source>NOT BUILT IN</source>
        <translation>NICHT EINGEBAUT</translation>
    </message>
    <message>
        <source>COULDNT RESOLVE PROXY</source>
        <translation>PROXY KONNTE NICHT AUFGELÖST WERDEN</translation>
    </message>
    <message>
        <source>COULDNT RESOLVE HOST</source>
        <translation>HOST KONNTE NICHT AUFGELÖST WERDEN</translation>
    </message>
    <message>
        <source>COULDNT CONNECT</source>
        <translation>VERBINDUNG FEHLGESCHLAGEN</translation>
    </message>
    <message>
        <source>WEIRD SERVER REPLY</source>
        <translation>UNGEWÖHNLICHE SERVERANTWORT</translation>
    </message>
    <message>
        <source>REMOTE ACCESS DENIED</source>
        <translation>ENTFERNTER ZUGRIFF VERWEIGERT</translation>
    </message>
    <message>
        <source>FTP ACCEPT FAILED</source>
        <translation>FTP-ANNAHME FEHLGESCHLAGEN</translation>
    </message>
    <message>
        <source>FTP WEIRD PASS REPLY</source>
        <translation>UNGEWÖHNLICHE FTP-PASS-ANTWORT</translation>
    </message>
    <message>
        <source>FTP ACCEPT TIMEOUT</source>
        <translation>ZEITÜBERSCHREITUNG BEI FTP-ANNAHME</translation>
    </message>
    <message>
        <source>FTP WEIRD PASV REPLY</source>
        <translation>UNGEWÖHNLICHE FTP-PASV-ANTWORT</translation>
    </message>
    <message>
        <source>FTP WEIRD 227 FORMAT</source>
        <translation>UNGEWÖHNLICHES FTP-227-FORMAT</translation>
    </message>
    <message>
        <source>FTP CANT GET HOST</source>
        <translation>FTP-HOST NICHT ERMITTELBAR</translation>
    </message>
    <message>
        <source>HTTP2 PROBLEM</source>
        <translation>HTTP2-PROBLEM</translation>
    </message>
    <message>
        <source>FTP COULDNT SET TYPE</source>
        <translation>FTP-TYP KONNTE NICHT GESETZT WERDEN</translation>
    </message>
    <message>
        <source>PARTIAL FILE</source>
        <translation>UNVOLLSTÄNDIGE DATEI</translation>
    </message>
    <message>
        <source>FTP COULDNT RETR FILE</source>
        <translation>FTP-DATEI KONNTE NICHT ABGERUFEN WERDEN</translation>
    </message>
    <message>
        <source>OBSOLETE20</source>
        <translation>VERALTET20</translation>
    </message>
    <message>
        <source>QUOTE ERROR</source>
        <translation>QUOTE-FEHLER</translation>
    </message>
    <message>
        <source>HTTP RETURNED ERROR</source>
        <translation>HTTP HAT EINEN FEHLER ZURÜCKGEGEBEN</translation>
    </message>
    <message>
        <source>WRITE ERROR</source>
        <translation>SCHREIBFEHLER</translation>
    </message>
    <message>
        <source>OBSOLETE24</source>
        <translation>VERALTET24</translation>
    </message>
    <message>
        <source>UPLOAD FAILED</source>
        <translation>HOCHLADEN FEHLGESCHLAGEN</translation>
    </message>
    <message>
        <source>READ ERROR</source>
        <translation>LESEFEHLER</translation>
    </message>
    <message>
        <source>OUT OF MEMORY</source>
        <translation>NICHT GENÜGEND ARBEITSSPEICHER</translation>
    </message>
    <message>
        <source>OPERATION TIMEDOUT</source>
        <translation>ZEITÜBERSCHREITUNG DES VORGANGS</translation>
    </message>
    <message>
        <source>OBSOLETE29</source>
        <translation>VERALTET29</translation>
    </message>
    <message>
        <source>FTP PORT FAILED</source>
        <translation>FTP-PORT FEHLGESCHLAGEN</translation>
    </message>
    <message>
        <source>FTP COULDNT USE REST</source>
        <translation>FTP-REST NICHT VERWENDBAR</translation>
    </message>
    <message>
        <source>OBSOLETE32</source>
        <translation>VERALTET32</translation>
    </message>
    <message>
        <source>RANGE ERROR</source>
        <translation>BEREICHSFEHLER</translation>
    </message>
    <message>
        <source>HTTP POST ERROR</source>
        <translation>HTTP-POST-FEHLER</translation>
    </message>
    <message>
        <source>SSL CONNECT ERROR</source>
        <translation>SSL-VERBINDUNGSFEHLER</translation>
    </message>
    <message>
        <source>BAD DOWNLOAD RESUME</source>
        <translation>DOWNLOAD-FORTSETZUNG FEHLGESCHLAGEN</translation>
    </message>
    <message>
        <source>FILE COULDNT READ FILE</source>
        <translation>DATEI KONNTE NICHT GELESEN WERDEN</translation>
    </message>
    <message>
        <source>LDAP CANNOT BIND</source>
        <translation>LDAP-BINDUNG NICHT MÖGLICH</translation>
    </message>
    <message>
        <source>LDAP SEARCH FAILED</source>
        <translation>LDAP-SUCHE FEHLGESCHLAGEN</translation>
    </message>
    <message>
        <source>OBSOLETE40</source>
        <translation>VERALTET40</translation>
    </message>
    <message>
        <source>FUNCTION NOT FOUND</source>
        <translation>FUNKTION NICHT GEFUNDEN</translation>
    </message>
    <message>
        <source>ABORTED BY CALLBACK</source>
        <translation>DURCH CALLBACK ABGEBROCHEN</translation>
    </message>
    <message>
        <source>BAD FUNCTION ARGUMENT</source>
        <translation>UNGÜLTIGES FUNKTIONSARGUMENT</translation>
    </message>
    <message>
        <source>OBSOLETE44</source>
        <translation>VERALTET44</translation>
    </message>
    <message>
        <source>INTERFACE FAILED</source>
        <translation>SCHNITTSTELLE FEHLGESCHLAGEN</translation>
    </message>
    <message>
        <source>OBSOLETE46</source>
        <translation>VERALTET46</translation>
    </message>
    <message>
        <source>TOO MANY REDIRECTS</source>
        <translation>ZU VIELE WEITERLEITUNGEN</translation>
    </message>
    <message>
        <source>UNKNOWN OPTION</source>
        <translation>UNBEKANNTE OPTION</translation>
    </message>
    <message>
        <source>TELNET OPTION SYNTAX</source>
        <translation>TELNET-OPTIONSSYNTAX</translation>
    </message>
    <message>
        <source>OBSOLETE50</source>
        <translation>VERALTET50</translation>
    </message>
    <message>
        <source>OBSOLETE51</source>
        <translation>VERALTET51</translation>
    </message>
    <message>
        <source>GOT NOTHING</source>
        <translation>KEINE DATEN ERHALTEN</translation>
    </message>
    <message>
        <source>SSL ENGINE NOTFOUND</source>
        <translation>SSL-ENGINE NICHT GEFUNDEN</translation>
    </message>
    <message>
        <source>SSL ENGINE SETFAILED</source>
        <translation>SSL-ENGINE KONNTE NICHT GESETZT WERDEN</translation>
    </message>
    <message>
        <source>SEND ERROR</source>
        <translation>SENDEFEHLER</translation>
    </message>
    <message>
        <source>RECV ERROR</source>
        <translation>EMPFANGSFEHLER</translation>
    </message>
    <message>
        <source>OBSOLETE57</source>
        <translation>VERALTET57</translation>
    </message>
    <message>
        <source>SSL CERTPROBLEM</source>
        <translation>SSL-ZERTIFIKATPROBLEM</translation>
    </message>
    <message>
        <source>SSL CIPHER</source>
        <translation>SSL-CHIFFRE-FEHLER</translation>
    </message>
    <message>
        <source>PEER FAILED VERIFICATION</source>
        <translation>ÜBERPRÜFUNG DER GEGENSTELLE FEHLGESCHLAGEN</translation>
    </message>
    <message>
        <source>BAD CONTENT ENCODING</source>
        <translation>UNGÜLTIGE INHALTSKODIERUNG</translation>
    </message>
    <message>
        <source>LDAP INVALID URL</source>
        <translation>UNGÜLTIGE LDAP-URL</translation>
    </message>
    <message>
        <source>FILESIZE EXCEEDED</source>
        <translation>MAXIMALE DATEIGRÖSSE ÜBERSCHRITTEN</translation>
    </message>
    <message>
        <source>USE SSL FAILED</source>
        <translation>SSL-NUTZUNG FEHLGESCHLAGEN</translation>
    </message>
    <message>
        <source>SEND FAIL REWIND</source>
        <translation>ZURÜCKSPULEN BEIM SENDEN FEHLGESCHLAGEN</translation>
    </message>
    <message>
        <source>SSL ENGINE INITFAILED</source>
        <translation>SSL-ENGINE-INITIALISIERUNG FEHLGESCHLAGEN</translation>
    </message>
    <message>
        <source>LOGIN DENIED</source>
        <translation>ANMELDUNG VERWEIGERT</translation>
    </message>
    <message>
        <source>TFTP NOTFOUND</source>
        <translation>TFTP: DATEI NICHT GEFUNDEN</translation>
    </message>
    <message>
        <source>TFTP PERM</source>
        <translation>TFTP: KEINE BERECHTIGUNG</translation>
    </message>
    <message>
        <source>REMOTE DISK FULL</source>
        <translation>ENTFERNTER DATENTRÄGER VOLL</translation>
    </message>
    <message>
        <source>TFTP ILLEGAL</source>
        <translation>TFTP: UNZULÄSSIGE OPERATION</translation>
    </message>
    <message>
        <source>TFTP UNKNOWNID</source>
        <translation>TFTP: UNBEKANNTE ÜBERTRAGUNGS-ID</translation>
    </message>
    <message>
        <source>REMOTE FILE EXISTS</source>
        <translation>ENTFERNTE DATEI EXISTIERT BEREITS</translation>
    </message>
    <message>
        <source>TFTP NOSUCHUSER</source>
        <translation>TFTP: BENUTZER NICHT VORHANDEN</translation>
    </message>
    <message>
        <source>CONV FAILED</source>
        <translation>KONVERTIERUNG FEHLGESCHLAGEN</translation>
    </message>
    <message>
        <source>CONV REQD</source>
        <translation>KONVERTIERUNG ERFORDERLICH</translation>
    </message>
    <message>
        <source>SSL CACERT BADFILE</source>
        <translation>UNGÜLTIGE SSL-CA-ZERTIFIKATSDATEI</translation>
    </message>
    <message>
        <source>REMOTE FILE NOT FOUND</source>
        <translation>ENTFERNTE DATEI NICHT GEFUNDEN</translation>
    </message>
    <message>
        <source>SSH ERROR</source>
        <translation>SSH-FEHLER</translation>
    </message>
    <message>
        <source>SSL SHUTDOWN FAILED</source>
        <translation>SSL-BEENDIGUNG FEHLGESCHLAGEN</translation>
    </message>
    <message>
        <source>SOCKET NOT READY</source>
        <translation>SOCKET NICHT BEREIT</translation>
    </message>
    <message>
        <source>SSL CRL BADFILE</source>
        <translation>UNGÜLTIGE SSL-CRL-DATEI</translation>
    </message>
    <message>
        <source>SSL ISSUER ERROR</source>
        <translation>SSL-AUSSTELLERFEHLER</translation>
    </message>
    <message>
        <source>FTP PRET FAILED</source>
        <translation>FTP-PRET FEHLGESCHLAGEN</translation>
    </message>
    <message>
        <source>RTSP CSEQ ERROR</source>
        <translation>RTSP-CSEQ-FEHLER</translation>
    </message>
    <message>
        <source>RTSP SESSION ERROR</source>
        <translation>RTSP-SITZUNGSFEHLER</translation>
    </message>
    <message>
        <source>FTP BAD FILE LIST</source>
        <translation>UNGÜLTIGE FTP-DATEILISTE</translation>
    </message>
    <message>
        <source>CHUNK FAILED</source>
        <translation>BLOCKFEHLER</translation>
    </message>
    <message>
        <source>NO CONNECTION AVAILABLE</source>
        <translation>KEINE VERBINDUNG VERFÜGBAR</translation>
    </message>
    <message>
        <source>SSL PINNED PUBKEY NOT MATCH</source>
        <translation>FESTGELEGTER SSL-SCHLÜSSEL STIMMT NICHT ÜBEREIN</translation>
    </message>
    <message>
        <source>SSL INVALIDCERTSTATUS</source>
        <translation>UNGÜLTIGER SSL-ZERTIFIKATSSTATUS</translation>
    </message>
    <message>
        <source>HTTP2 STREAM ERROY</source>
        <translation>HTTP2-STREAM-FEHLER</translation>
    </message>
    <message>
        <source>RECURSIVE API CALL</source>
        <translation>REKURSIVER API-AUFRUF</translation>
    </message>
    <message>
        <source>AUTH ERROR</source>
        <translation>AUTHENTIFIZIERUNGSFEHLER</translation>
    </message>
    <message>
        <source>HTTP3 PROBLEM</source>
        <translation>HTTP3-PROBLEM</translation>
    </message>
    <message>
        <source>QUIC CONNECT ERROR</source>
        <translation>QUIC-VERBINDUNGSFEHLER</translation>
    </message>
    <message>
        <source>OPEN FILE ERROR</source>
        <translation>FEHLER BEIM ÖFFNEN DER DATEI</translation>
    </message>
    <message>
        <source>INTENEL ERROR</source>
        <translation>INTERNER FEHLER</translation>
    </message>
    <message>
        <source>DOWNLOAD ERROR</source>
        <translation>DOWNLOADFEHLER</translation>
    </message>
    <message>
        <source>PARSE URL ERROR</source>
        <translation>FEHLER BEIM ANALYSIEREN DER URL</translation>
    </message>
    <message>
        <source>HTTP INVALID REQUEST</source>
        <translation>HTTP: UNGÜLTIGE ANFRAGE</translation>
    </message>
    <message>
        <source>HTTP UNAUTHORIZED</source>
        <translation>HTTP: NICHT AUTORISIERT</translation>
    </message>
    <message>
        <source>HTTP ACCESS FORBIDDEN</source>
        <translation>HTTP: ZUGRIFF VERBOTEN</translation>
    </message>
    <message>
        <source>HTTP FILE NOT FOUND</source>
        <translation>HTTP: DATEI NICHT GEFUNDEN</translation>
    </message>
    <message>
        <source>HTTP RESOURCE FORBIDDEN</source>
        <translation>HTTP: RESSOURCE VERBOTEN</translation>
    </message>
    <message>
        <source>HTTP UNACCEPTABLE</source>
        <translation>HTTP: NICHT AKZEPTABEL</translation>
    </message>
    <message>
        <source>HTTP PROXY AUTHENTICATION REQUIRED</source>
        <translation>HTTP: PROXY-AUTHENTIFIZIERUNG ERFORDERLICH</translation>
    </message>
    <message>
        <source>HTTP NEVER AVAILABLE</source>
        <translation>HTTP: NICHT MEHR VERFÜGBAR</translation>
    </message>
    <message>
        <source>HTTP PREREQUISITE FAILURE</source>
        <translation>HTTP: VORBEDINGUNG FEHLGESCHLAGEN</translation>
    </message>
    <message>
        <source>HTTP REQUEST URI TOO LONG</source>
        <translation>HTTP: ANFRAGE-URI ZU LANG</translation>
    </message>
    <message>
        <source>HTTP INTERNAL SERVER ERROR</source>
        <translation>HTTP: INTERNER SERVERFEHLER</translation>
    </message>
    <message>
        <source>HTTP SERVER DOES NOT SUPPORT THE REQUEST</source>
        <translation>HTTP: SERVER UNTERSTÜTZT DIE ANFRAGE NICHT</translation>
    </message>
    <message>
        <source>HTTP GATEWAY ERROR</source>
        <translation>HTTP: GATEWAY-FEHLER</translation>
    </message>
    <message>
        <source>HTTP CANNOT GET SERVICE</source>
        <translation>HTTP: DIENST NICHT VERFÜGBAR</translation>
    </message>
    <message>
        <source>UNKNOWN</source>
        <translation>UNBEKANNT</translation>
    </message>
</context>
</TS>
