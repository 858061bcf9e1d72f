<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>LibraryItem</name>
    <message>
        <source>Error</source>
        <translation>Błąd</translation>
    </message>
</context>
<context>
    <name>NetworkErrorCode</name>
    <message>
        <source>UNSUPPORTED PROTOCOL</source>
        <translation>NIEOBSŁUGIWANY PROTOKÓŁ</translation>
    </message>
    <message>
        <source>FAILED INIT</source>
        <translation>BŁĄD INICJALIZACJI</translation>
    </message>
    <message>
        <source>URL MALFORMAT</source>
        <translation>NIEPRAWIDŁOWY ADRES URL</translation>
    </message>
    <message>
        <source>NOT BUILT IN</source>
        <translation>FUNKCJA NIEWBUDOWANA</translation>
    </message>
    <message>
        <source>COULDNT RESOLVE PROXY</source>
        <translation>NIE MOŻNA ROZPOZNAĆ SERWERA PROXY</translation>
    </message>
    <message>
        <source>COULDNT RESOLVE HOST</source>
        <translation>NIE MOŻNA ROZPOZNAĆ HOSTA</translation>
    </message>
    <message>
        <source>COULDNT CONNECT</source>
        <translation>NIE MOŻNA POŁĄCZYĆ</translation>
    </message>
    <message>
        <source>WEIRD SERVER REPLY</source>
        <translation>NIETYPOWA ODPOWIEDŹ SERWERA</translation>
    </message>
    <message>
        <source>REMOTE ACCESS DENIED</source>
        <translation>ODMOWA DOSTĘPU ZDALNEGO</translation>
    </message>
    <message>
        <source>FTP ACCEPT FAILED</source>
        <translation>BŁĄD AKCEPTACJI FTP</translation>
    </message>
    <message>
        <source>FTP WEIRD PASS REPLY</source>
        <translation>NIETYPOWA ODPOWIEDŹ FTP NA PASS</translation>
    </message>
    <message>
        <source>FTP ACCEPT TIMEOUT</source>
        <translation>PRZEKROCZONO CZAS AKCEPTACJI FTP</translation>
    </message>
    <message>
        <source>FTP WEIRD PASV REPLY</source>
        <translation>NIETYPOWA ODPOWIEDŹ FTP NA PASV</translation>
    </message>
    <message>
        <source>FTP WEIRD 227 FORMAT</source>
        <translation>NIETYPOWY FORMAT FTP 227</translation>
    </message>
    <message>
        <source>FTP CANT GET HOST</source>
        <translation>NIE MOŻNA USTALIĆ HOSTA FTP</translation>
    </message>
    <message>
        <source>HTTP2 PROBLEM</source>
        <translation>PROBLEM Z HTTP2</translation>
    </message>
    <message>
        <source>FTP COULDNT SET TYPE</source>
        <translation>NIE MOŻNA USTAWIĆ TYPU FTP</translation>
    </message>
    <message>
        <source>PARTIAL FILE</source>
        <translation>NIEPEŁNY PLIK</translation>
    </message>
    <message>
        <source>FTP COULDNT RETR FILE</source>
        <translation>NIE MOŻNA POBRAĆ PLIKU FTP</translation>
    </message>
    <message>
        <source>OBSOLETE20</source>
        <translation>PRZESTARZAŁY20</translation>
    </message>
    <message>
        <source>QUOTE ERROR</source>
        <translation>BŁĄD POLECENIA QUOTE</translation>
    </message>
    <message>
        <source>HTTP RETURNED ERROR</source>
        <translation>HTTP ZWRÓCIŁ BŁĄD</translation>
    </message>
    <message>
        <source>WRITE ERROR</source>
        <translation>BŁĄD ZAPISU</translation>
    </message>
    <message>
        <source>OBSOLETE24</source>
        <translation>PRZESTARZAŁY24</translation>
    </message>
    <message>
        <source>UPLOAD FAILED</source>
        <translation>BŁĄD PRZESYŁANIA</translation>
    </message>
    <message>
        <source>READ ERROR</source>
        <translation>BŁĄD ODCZYTU</translation>
    </message>
    <message>
        <source>OUT OF MEMORY</source>
        <translation>BRAK PAMIĘCI</translation>
    </message>
    <message>
        <source>OPERATION TIMEDOUT</source>
        <translation>PRZEKROCZONO CZAS OPERACJI</translation>
    </message>
    <message>
        <source>OBSOLETE29</source>
        <translation>PRZESTARZAŁY29</translation>
    </message>
    <message>
        <source>FTP PORT FAILED</source>
        <translation>BŁĄD POLECENIA PORT FTP</translation>
    </message>
    <message>
        <source>FTP COULDNT USE REST</source>
        <translation>NIE MOŻNA UŻYĆ REST FTP</translation>
    </message>
    <message>
        <source>OBSOLETE32</source>
        <translation>PRZESTARZAŁY32</translation>
    </message>
    <message>
        <source>RANGE ERROR</source>
        <translation>BŁĄD ZAKRESU</translation>
    </message>
    <message>
        <source>HTTP POST ERROR</source>
        <translation>BŁĄD HTTP POST</translation>
    </message>
    <message>
        <source>SSL CONNECT ERROR</source>
        <translation>BŁĄD POŁĄCZENIA SSL</translation>
    </message>
    <message>
        <source>BAD DOWNLOAD RESUME</source>
        <translation>NIEUDANE WZNOWIENIE POBIERANIA</translation>
    </message>
    <message>
        <source>FILE COULDNT READ FILE</source>
        <translation>NIE MOŻNA ODCZYTAĆ PLIKU</translation>
    </message>
    <message>
        <source>LDAP CANNOT BIND</source>
        <translation>NIE MOŻNA POWIĄZAĆ Z LDAP</translation>
    </message>
    <message>
        <source>LDAP SEARCH FAILED</source>
        <translation>BŁĄD WYSZUKIWANIA LDAP</translation>
    </message>
    <message>
        <source>OBSOLETE40</source>
        <translation>PRZESTARZAŁY40</translation>
    </message>
    <message>
        <source>FUNCTION NOT FOUND</source>
        <translation>NIE ZNALEZIONO FUNKCJI</translation>
    </message>
    <message>
        <source>ABORTED BY CALLBACK</source>
        <translation>PRZERWANE PRZEZ WYWOŁANIE ZWROTNE</translation>
    </message>
    <message>
        <source>BAD FUNCTION ARGUMENT</source>
        <translation>NIEPRAWIDŁOWY ARGUMENT FUNKCJI</translation>
    </message>
    <message>
        <source>OBSOLETE44</source>
        <translation>PRZESTARZAŁY44</translation>
    </message>
    <message>
        <source>INTERFACE FAILED</source>
        <translation>BŁĄD INTERFEJSU</translation>
    </message>
    <message>
        <source>OBSOLETE46</source>
        <translation>PRZESTARZAŁY46</translation>
    </message>
    <message>
        <source>TOO MANY REDIRECTS</source>
        <translation>ZBYT WIELE PRZEKIEROWAŃ</translation>
    </message>
    <message>
        <source>UNKNOWN OPTION</source>
        <translation>NIEZNANA OPCJA</translation>
    </message>
    <message>
        <source>TELNET OPTION SYNTAX</source>
        <translation>SKŁADNIA OPCJI TELNET</translation>
    </message>
    <message>
        <source>OBSOLETE50</source>
        <translation>PRZESTARZAŁY50</translation>
    </message>
    <message>
        <source>OBSOLETE51</source>
        <translation>PRZESTARZAŁY51</translation>
    </message>
    <message>
        <source>GOT NOTHING</source>
        <translation>NIC NIE OTRZYMANO</translation>
    </message>
    <message>
        <source>SSL ENGINE NOTFOUND</source>
        <translation>NIE ZNALEZIONO SILNIKA SSL</translation>
    </message>
    <message>
        <source>SSL ENGINE SETFAILED</source>
        <translation>NIE MOŻNA USTAWIĆ SILNIKA SSL</translation>
    </message>
    <message>
        <source>SEND ERROR</source>
        <translation>BŁĄD WYSYŁANIA</translation>
    </message>
    <message>
        <source>RECV ERROR</source>
        <translation>BŁĄD ODBIORU</translation>
    </message>
    <message>
        <source>OBSOLETE57</source>
        <translation>PRZESTARZAŁY57</translation>
    </message>
    <message>
        <source>SSL CERTPROBLEM</source>
        <translation>PROBLEM Z CERTYFIKATEM SSL</translation>
    </message>
    <message>
        <source>SSL CIPHER</source>
        <translation>BŁĄD SZYFRU SSL</translation>
    </message>
    <message>
        <source>PEER FAILED VERIFICATION</source>
        <translation>WERYFIKACJA PARTNERA NIE POWIODŁA SIĘ</translation>
    </message>
    <message>
        <source>BAD CONTENT ENCODING</source>
        <translation>NIEPRAWIDŁOWE KODOWANIE TREŚCI</translation>
    </message>
    <message>
        <source>LDAP INVALID URL</source>
        <translation>NIEPRAWIDŁOWY ADRES URL LDAP</translation>
    </message>
    <message>
        <source>FILESIZE EXCEEDED</source>
        <translation>PRZEKROCZONO ROZMIAR PLIKU</translation>
    </message>
    <message>
        <source>USE SSL FAILED</source>
        <translation>NIE MOŻNA UŻYĆ SSL</translation>
    </message>
    <message>
        <source>SEND FAIL REWIND</source>
        <translation>BŁĄD PRZEWIJANIA PRZY WYSYŁANIU</translation>
    </message>
    <message>
        <source>SSL ENGINE INITFAILED</source>
        <translation>BŁĄD INICJALIZACJI SILNIKA SSL</translation>
    </message>
    <message>
        <source>LOGIN DENIED</source>
        <translation>ODMOWA LOGOWANIA</translation>
    </message>
    <message>
        <source>TFTP NOTFOUND</source>
        <translation>TFTP: NIE ZNALEZIONO PLIKU</translation>
    </message>
    <message>
        <source>TFTP PERM</source>
        <translation>TFTP: BRAK UPRAWNIEŃ</translation>
    </message>
    <message>
        <source>REMOTE DISK FULL</source>
        <translation>ZDALNY DYSK JEST PEŁNY</translation>
    </message>
    <message>
        <source>TFTP ILLEGAL</source>
        <translation>TFTP: NIEDOZWOLONA OPERACJA</translation>
    </message>
    <message>
        <source>TFTP UNKNOWNID</source>
        <translation>TFTP: NIEZNANY IDENTYFIKATOR TRANSFERU</translation>
    </message>
    <message>
        <source>REMOTE FILE EXISTS</source>
        <translation>PLIK ZDALNY JUŻ ISTNIEJE</translation>
    </message>
    <message>
        <source>TFTP NOSUCHUSER</source>
        <translation>TFTP: NIE MA TAKIEGO UŻYTKOWNIKA</translation>
    </message>
    <message>
        <source>CONV FAILED</source>
        <translation>BŁĄD KONWERSJI</translation>
    </message>
    <message>
        <source>CONV REQD</source>
        <translation>WYMAGANA KONWERSJA</translation>
    </message>
    <message>
        <source>SSL CACERT BADFILE</source>
        <translation>NIEPRAWIDŁOWY PLIK CERTYFIKATU CA SSL</translation>
    </message>
    <message>
        <source>REMOTE FILE NOT FOUND</source>
        <translation>NIE ZNALEZIONO PLIKU ZDALNEGO</translation>
    </message>
    <message>
        <source>SSH ERROR</source>
        <translation>BŁĄD SSH</translation>
    </message>
    <message>
        <source>SSL SHUTDOWN FAILED</source>
        <translation>BŁĄD ZAMYKANIA SSL</translation>
    </message>
    <message>
        <source>SOCKET NOT READY</source>
        <translation>GNIAZDO NIE JEST GOTOWE</translation>
    </message>
    <message>
        <source>SSL CRL BADFILE</source>
        <translation>NIEPRAWIDŁOWY PLIK CRL SSL</translation>
    </message>
    <message>
        <source>SSL ISSUER ERROR</source>
        <translation>BŁĄD WYSTAWCY SSL</translation>
    </message>
    <message>
        <source>FTP PRET FAILED</source>
        <translation>BŁĄD POLECENIA PRET FTP</translation>
    </message>
    <message>
        <source>RTSP CSEQ ERROR</source>
        <translation>BŁĄD CSEQ RTSP</translation>
    </message>
    <message>
        <source>RTSP SESSION ERROR</source>
        <translation>BŁĄD SESJI RTSP</translation>
    </message>
    <message>
        <source>FTP BAD FILE LIST</source>
        <translation>NIEPRAWIDŁOWA LISTA PLIKÓW FTP</translation>
    </message>
    <message>
        <source>CHUNK FAILED</source>
        <translation>BŁĄD FRAGMENTU</translation>
    </message>
    <message>
        <source>NO CONNECTION AVAILABLE</source>
        <translation>BRAK DOSTĘPNEGO POŁĄCZENIA</translation>
    </message>
    <message>
        <source>SSL PINNED PUBKEY NOT MATCH</source>
        <translation>PRZYPIĘTY KLUCZ PUBLICZNY SSL NIE PASUJE</translation>
    </message>
    <message>
        <source>SSL INVALIDCERTSTATUS</source>
        <translation>NIEPRAWIDŁOWY STATUS CERTYFIKATU SSL</translation>
    </message>
    <message>
        <source>HTTP2 STREAM ERROY</source>
        <translation>BŁĄD STRUMIENIA HTTP2</translation>
    </message>
    <message>
        <source>RECURSIVE API CALL</source>
        <translation>REKURENCYJNE WYWOŁANIE API</translation>
    </message>
    <message>
        <source>AUTH ERROR</source>
        <translation>BŁĄD UWIERZYTELNIANIA</translation>
    </message>
    <message>
        <source>HTTP3 PROBLEM</source>
        <translation>PROBLEM Z HTTP3</translation>
    </message>
    <message>
        <source>QUIC CONNECT ERROR</source>
        <translation>BŁĄD POŁĄCZENIA QUIC</translation>
    </message>
    <message>
        <source>OPEN FILE ERROR</source>
        <translation>BŁĄD OTWIERANIA PLIKU</translation>
    </message>
    <message>
        <source>INTENEL ERROR</source>
        <translation>BŁĄD WEWNĘTRZNY</translation>
    </message>
    <message>
        <source>DOWNLOAD ERROR</source>
        <translation>BŁĄD POBIERANIA</translation>
    </message>
    <message>
        <source>PARSE URL ERROR</source>
        <translation>BŁĄD ANALIZY ADRESU URL</translation>
    </message>
    <message>
        <source>HTTP INVALID REQUEST</source>
        <translation>HTTP: NIEPRAWIDŁOWE ŻĄDANIE</translation>
    </message>
    <message>
        <source>HTTP UNAUTHORIZED</source>
        <translation>HTTP: BRAK AUTORYZACJI</translation>
    </message>
    <message>
        <source>HTTP ACCESS FORBIDDEN</source>
        <translation>HTTP: DOSTĘP ZABRONIONY</translation>
    </message>
    <message>
        <source>HTTP FILE NOT FOUND</source>
        <translation>HTTP: NIE ZNALEZIONO PLIKU</translation>
    </message>
    <message>
        <source>HTTP RESOURCE FORBIDDEN</source>
        <translation>HTTP: ZASÓB ZABRONIONY</translation>
    </message>
    <message>
        <source>HTTP UNACCEPTABLE</source>
        <translation>HTTP: NIEAKCEPTOWALNE</translation>
    </message>
    <message>
        <source>HTTP PROXY AUTHENTICATION REQUIRED</source>
        <translation>HTTP: WYMAGANE UWIERZYTELNIENIE PROXY</translation>
    </message>
    <message>
        <source>HTTP NEVER AVAILABLE</source>
        <translation>HTTP: ZASÓB NIEDOSTĘPNY NA STAŁE</translation>
    </message>
    <message>
        <source>HTTP PREREQUISITE FAILURE</source>
        <translation>HTTP: NIESPEŁNIONY WARUNEK WSTĘPNY</translation>
    </message>
    <message>
        <source>HTTP REQUEST URI TOO LONG</source>
        <translation>HTTP: ZBYT DŁUGI IDENTYFIKATOR URI ŻĄDANIA</translation>
    </message>
    <message>
        <source>HTTP INTERNAL SERVER ERROR</source>
        <translation>HTTP: WEWNĘTRZNY BŁĄD SERWERA</translation>
    </message>
    <message>
        <source>HTTP SERVER DOES NOT SUPPORT THE REQUEST</source>
        <translation>HTTP: SERWER NIE OBSŁUGUJE ŻĄDANIA</translation>
    </message>
    <message>
        <source>HTTP GATEWAY ERROR</source>
        <translation>HTTP: BŁĄD BRAMY</translation>
    </message>
    <message>
        <source>HTTP CANNOT GET SERVICE</source>
        <translation>HTTP: USŁUGA NIEDOSTĘPNA</translation>
    </message>
    <message>
        <source>UNKNOWN</source>
        <translation>NIEZNANY</translation>
    </message>
</context>
</TS>
