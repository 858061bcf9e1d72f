<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>AutoCloseFailedBox</name>
    <message>
        <source>Message</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Share link copied.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AutoCloseFloatTip</name>
    <message>
        <source>Message</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click here to select multiple items you want to download.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select to download</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Learn how to download directly with the web browser.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download Hi-Res audio or HD video here.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AutoCloseMessageBox</name>
    <message>
        <source>Message</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Share link copied.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BallWd</name>
    <message>
        <source>BallWd</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CloseTipDialog</name>
    <message>
        <source>Tips</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When closing the main window:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimize to system tray</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close application</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Don&apos;t show this again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DeleteMessageBox</name>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DownloadCompleteTips</name>
    <message>
        <source>Download complete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File download completed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click to check &gt;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DownloadedMainWd</name>
    <message>
        <source>All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Music</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DownloadedMenu</name>
    <message>
        <source>Downloaded Menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add to Playlist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open File Location</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Link in Browse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto-Fix MP3 Tags↗</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find Song Lyrics↗</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DownloadedOperateWd</name>
    <message>
        <source>DownloadedOperateWd</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File does not exist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open File Location</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>More</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DownloadingMenu</name>
    <message>
        <source>Downloading Menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End Download</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Link in Browse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DownloadingMoreWd</name>
    <message>
        <source>DownloadingMoreWd</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End Download</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open link in Browser</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DownloadingOperateWd</name>
    <message>
        <source>DownloadingOperateWd</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LIVE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Login</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paused</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End Download</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Waiting in queue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Converting music</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mergeing video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download requires login to the source site.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This is a private video.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No access to this content.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Retry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Report</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DownloadingWd</name>
    <message>
        <source>DownloadingWd</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downloading(</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max download tasks:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Boost Speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Waiting in queue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Converting music ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Merging video ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paused</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you really want to delete the list?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 Task</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2 Tasks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3 Tasks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4 Tasks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5 Tasks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>6 Tasks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change file location</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Changed successfully.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your current download location is</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You can change it in the Settings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open File Location</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>For YouTube download: High intensity can improve speed but may lead to a temporary IP block</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EraseWatermarkWdClass</name>
    <message>
        <source>EraseWatermarkWd</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HowToDownloadForSites10</name>
    <message>
        <source>How to download</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LibraryItem</name>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
</context>
<context>
    <name>LibraryListPage</name>
    <message>
        <source>DownloadedWd</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find local files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This song is already in your playlist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>We couldn&apos;t find a match for </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you really want to delete the list? Its files will be moved to the trash.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open File Location</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LoadingWd</name>
    <message>
        <source>Loading</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainMidWidget</name>
    <message>
        <source>MainMidWidget</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Home</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Browse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Products</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erase Watermark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go to the website that interests you.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play the video or music you want to download.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play the video you want to download.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play the music or video you want to download.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click Download and select the quality.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainTitleWd</name>
    <message>
        <source>Paste URL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help Center</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>&lt;html&gt;&lt;p&gt;Download in progress.&lt;br/&gt;Are you sure you want to quit? Some files may fail to download or retrieve data.&lt;/p&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MenuButton</name>
    <message>
        <source>MenuButton</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>99+</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MenuSubButton</name>
    <message>
        <source>MenuButton</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MessageDialog</name>
    <message>
        <source>Change</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NetworkError</name>
    <message>
        <source>NetworkError</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Network Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please check your network 
connection.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Retry</source>
        <translation type="unfinished"></translation>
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
        <translation>IMPOSSIBILE RISOLVERE L&apos;HOST</translation>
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
        <translation>IMPOSSIBILE OTTENERE L&apos;HOST FTP</translation>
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
        <translation>L&apos;HTTP HA RESTITUITO UN ERRORE</translation>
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
        <translation>ERRORE DELL&apos;INTERFACCIA</translation>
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
        <translation>RIAVVOLGIMENTO DELL&apos;INVIO NON RIUSCITO</translation>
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
        <translation>ERRORE DELL&apos;EMITTENTE SSL</translation>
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
        <translation>ERRORE DI ANALISI DELL&apos;URL</translation>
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
<context>
    <name>NoFilesYet</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No files yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Please try to search keywords or paste URL from &lt;span style=&quot;text-decoration: underline; color:%1;&quot;&gt;Home&lt;/span&gt; to download files.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot;font-family: &apos;Poppins&apos;, &apos;Microsoft YaHei&apos;; font-size: 14px;&quot;&gt;If you can&apos;t find the downloaded file, you can check on &lt;span style=&quot;text-decoration: underline; color:%1; font-family: &apos;Poppins&apos;, &apos;Microsoft YaHei&apos;; font-size: 16px;&quot;&gt;Downloaded&lt;/span&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PasteUrlDialog</name>
    <message>
        <source>Paste URL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste one or more links here</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PlayerWidget</name>
    <message>
        <source>PlayerWidget</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>#PlayerWidget { background: #fff; border-top: 1px solid rgba(222, 227, 239, 1); }</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>#widget { background: #fff; border-top: 1px solid rgba(222, 227, 239, 1); }</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No music</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Volume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Playlist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>M4A audio is not supported on %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shuffle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PlayerlistWd</name>
    <message>
        <source>PlayerlistWd</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play Queue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0 songs in the playlist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Empty the List</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PlaylistWd</name>
    <message>
        <source>%1 songs in the playlist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Empty the List</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProgramEntry</name>
    <message>
        <source>Your library was damaged and could not be read, so Tunebrook started a new, empty one. The damaged file was kept as:
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tunebrook cannot use your library (%1), so nothing will be saved until it is restarted. The file was left as it is.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QCefDownloadItem</name>
    <message>
        <source>Save File</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QCefView</name>
    <message>
        <source>The page could not be loaded.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReportAnIssue</name>
    <message>
        <source>Report an Issue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error code: %1
Link: %2
Format: %3
Quality: %4</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StdMessageBox</name>
    <message>
        <source>StdMessageBox</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StopDownloadMessageBox</name>
    <message>
        <source>DeleteMessageBox</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End the live stream download?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Don&apos;t remind me again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TitleWd</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search or Paste URL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Paste URL&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste URL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Login</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Account&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Help&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Menu&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Minimize&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333;&quot;&gt;Maximize&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Close&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WebPageMessages</name>
    <message>
        <source>Save File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change file location</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>downloaded_main_wd</name>
    <message>
        <source>downloaded_widget</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>image_buttonClass</name>
    <message>
        <source>image_button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>123</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>mutaform_menuClass</name>
    <message>
        <source>mutaform_menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add to Converter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add to Compressor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add to Trimmer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add to Merger</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>parse_url_guidClass</name>
    <message>
        <source>parse_url_guid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click to paste URL(s)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
