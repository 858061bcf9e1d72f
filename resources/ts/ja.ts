<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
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
        <translation>エラー</translation>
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
        <translation>サポートされていないプロトコル</translation>
    </message>
    <message>
        <source>FAILED INIT</source>
        <translation>初期化に失敗しました</translation>
    </message>
    <message>
        <source>URL MALFORMAT</source>
        <translation>URL の形式が正しくありません</translation>
    </message>
    <message>
        <source>NOT BUILT IN</source>
        <translation>組み込まれていない機能です</translation>
    </message>
    <message>
        <source>COULDNT RESOLVE PROXY</source>
        <translation>プロキシを解決できません</translation>
    </message>
    <message>
        <source>COULDNT RESOLVE HOST</source>
        <translation>ホストを解決できません</translation>
    </message>
    <message>
        <source>COULDNT CONNECT</source>
        <translation>接続できません</translation>
    </message>
    <message>
        <source>WEIRD SERVER REPLY</source>
        <translation>サーバーの応答が不正です</translation>
    </message>
    <message>
        <source>REMOTE ACCESS DENIED</source>
        <translation>リモートアクセスが拒否されました</translation>
    </message>
    <message>
        <source>FTP ACCEPT FAILED</source>
        <translation>FTP の受け入れに失敗しました</translation>
    </message>
    <message>
        <source>FTP WEIRD PASS REPLY</source>
        <translation>FTP の PASS 応答が不正です</translation>
    </message>
    <message>
        <source>FTP ACCEPT TIMEOUT</source>
        <translation>FTP の受け入れがタイムアウトしました</translation>
    </message>
    <message>
        <source>FTP WEIRD PASV REPLY</source>
        <translation>FTP の PASV 応答が不正です</translation>
    </message>
    <message>
        <source>FTP WEIRD 227 FORMAT</source>
        <translation>FTP 227 応答の形式が不正です</translation>
    </message>
    <message>
        <source>FTP CANT GET HOST</source>
        <translation>FTP ホストを取得できません</translation>
    </message>
    <message>
        <source>HTTP2 PROBLEM</source>
        <translation>HTTP2 の問題</translation>
    </message>
    <message>
        <source>FTP COULDNT SET TYPE</source>
        <translation>FTP の転送タイプを設定できません</translation>
    </message>
    <message>
        <source>PARTIAL FILE</source>
        <translation>ファイルが不完全です</translation>
    </message>
    <message>
        <source>FTP COULDNT RETR FILE</source>
        <translation>FTP ファイルを取得できません</translation>
    </message>
    <message>
        <source>OBSOLETE20</source>
        <translation>廃止20</translation>
    </message>
    <message>
        <source>QUOTE ERROR</source>
        <translation>QUOTE コマンドのエラー</translation>
    </message>
    <message>
        <source>HTTP RETURNED ERROR</source>
        <translation>HTTP がエラーを返しました</translation>
    </message>
    <message>
        <source>WRITE ERROR</source>
        <translation>書き込みエラー</translation>
    </message>
    <message>
        <source>OBSOLETE24</source>
        <translation>廃止24</translation>
    </message>
    <message>
        <source>UPLOAD FAILED</source>
        <translation>アップロードに失敗しました</translation>
    </message>
    <message>
        <source>READ ERROR</source>
        <translation>読み取りエラー</translation>
    </message>
    <message>
        <source>OUT OF MEMORY</source>
        <translation>メモリ不足です</translation>
    </message>
    <message>
        <source>OPERATION TIMEDOUT</source>
        <translation>操作がタイムアウトしました</translation>
    </message>
    <message>
        <source>OBSOLETE29</source>
        <translation>廃止29</translation>
    </message>
    <message>
        <source>FTP PORT FAILED</source>
        <translation>FTP の PORT に失敗しました</translation>
    </message>
    <message>
        <source>FTP COULDNT USE REST</source>
        <translation>FTP の REST を使用できません</translation>
    </message>
    <message>
        <source>OBSOLETE32</source>
        <translation>廃止32</translation>
    </message>
    <message>
        <source>RANGE ERROR</source>
        <translation>範囲エラー</translation>
    </message>
    <message>
        <source>HTTP POST ERROR</source>
        <translation>HTTP POST エラー</translation>
    </message>
    <message>
        <source>SSL CONNECT ERROR</source>
        <translation>SSL 接続エラー</translation>
    </message>
    <message>
        <source>BAD DOWNLOAD RESUME</source>
        <translation>ダウンロードを再開できません</translation>
    </message>
    <message>
        <source>FILE COULDNT READ FILE</source>
        <translation>ファイルを読み取れません</translation>
    </message>
    <message>
        <source>LDAP CANNOT BIND</source>
        <translation>LDAP にバインドできません</translation>
    </message>
    <message>
        <source>LDAP SEARCH FAILED</source>
        <translation>LDAP 検索に失敗しました</translation>
    </message>
    <message>
        <source>OBSOLETE40</source>
        <translation>廃止40</translation>
    </message>
    <message>
        <source>FUNCTION NOT FOUND</source>
        <translation>関数が見つかりません</translation>
    </message>
    <message>
        <source>ABORTED BY CALLBACK</source>
        <translation>コールバックにより中止されました</translation>
    </message>
    <message>
        <source>BAD FUNCTION ARGUMENT</source>
        <translation>関数の引数が不正です</translation>
    </message>
    <message>
        <source>OBSOLETE44</source>
        <translation>廃止44</translation>
    </message>
    <message>
        <source>INTERFACE FAILED</source>
        <translation>インターフェイスのエラー</translation>
    </message>
    <message>
        <source>OBSOLETE46</source>
        <translation>廃止46</translation>
    </message>
    <message>
        <source>TOO MANY REDIRECTS</source>
        <translation>リダイレクトが多すぎます</translation>
    </message>
    <message>
        <source>UNKNOWN OPTION</source>
        <translation>不明なオプション</translation>
    </message>
    <message>
        <source>TELNET OPTION SYNTAX</source>
        <translation>TELNET オプションの構文エラー</translation>
    </message>
    <message>
        <source>OBSOLETE50</source>
        <translation>廃止50</translation>
    </message>
    <message>
        <source>OBSOLETE51</source>
        <translation>廃止51</translation>
    </message>
    <message>
        <source>GOT NOTHING</source>
        <translation>応答がありません</translation>
    </message>
    <message>
        <source>SSL ENGINE NOTFOUND</source>
        <translation>SSL エンジンが見つかりません</translation>
    </message>
    <message>
        <source>SSL ENGINE SETFAILED</source>
        <translation>SSL エンジンを設定できません</translation>
    </message>
    <message>
        <source>SEND ERROR</source>
        <translation>送信エラー</translation>
    </message>
    <message>
        <source>RECV ERROR</source>
        <translation>受信エラー</translation>
    </message>
    <message>
        <source>OBSOLETE57</source>
        <translation>廃止57</translation>
    </message>
    <message>
        <source>SSL CERTPROBLEM</source>
        <translation>SSL 証明書の問題</translation>
    </message>
    <message>
        <source>SSL CIPHER</source>
        <translation>SSL 暗号のエラー</translation>
    </message>
    <message>
        <source>PEER FAILED VERIFICATION</source>
        <translation>接続先の検証に失敗しました</translation>
    </message>
    <message>
        <source>BAD CONTENT ENCODING</source>
        <translation>コンテンツのエンコードが不正です</translation>
    </message>
    <message>
        <source>LDAP INVALID URL</source>
        <translation>LDAP URL が無効です</translation>
    </message>
    <message>
        <source>FILESIZE EXCEEDED</source>
        <translation>ファイルサイズの上限を超えました</translation>
    </message>
    <message>
        <source>USE SSL FAILED</source>
        <translation>SSL を使用できません</translation>
    </message>
    <message>
        <source>SEND FAIL REWIND</source>
        <translation>送信データを巻き戻せません</translation>
    </message>
    <message>
        <source>SSL ENGINE INITFAILED</source>
        <translation>SSL エンジンの初期化に失敗しました</translation>
    </message>
    <message>
        <source>LOGIN DENIED</source>
        <translation>ログインが拒否されました</translation>
    </message>
    <message>
        <source>TFTP NOTFOUND</source>
        <translation>TFTP: ファイルが見つかりません</translation>
    </message>
    <message>
        <source>TFTP PERM</source>
        <translation>TFTP: アクセス権がありません</translation>
    </message>
    <message>
        <source>REMOTE DISK FULL</source>
        <translation>リモートディスクがいっぱいです</translation>
    </message>
    <message>
        <source>TFTP ILLEGAL</source>
        <translation>TFTP: 不正な操作です</translation>
    </message>
    <message>
        <source>TFTP UNKNOWNID</source>
        <translation>TFTP: 不明な転送 ID です</translation>
    </message>
    <message>
        <source>REMOTE FILE EXISTS</source>
        <translation>リモートファイルは既に存在します</translation>
    </message>
    <message>
        <source>TFTP NOSUCHUSER</source>
        <translation>TFTP: ユーザーが存在しません</translation>
    </message>
    <message>
        <source>CONV FAILED</source>
        <translation>変換に失敗しました</translation>
    </message>
    <message>
        <source>CONV REQD</source>
        <translation>変換が必要です</translation>
    </message>
    <message>
        <source>SSL CACERT BADFILE</source>
        <translation>SSL CA 証明書ファイルが不正です</translation>
    </message>
    <message>
        <source>REMOTE FILE NOT FOUND</source>
        <translation>リモートファイルが見つかりません</translation>
    </message>
    <message>
        <source>SSH ERROR</source>
        <translation>SSH エラー</translation>
    </message>
    <message>
        <source>SSL SHUTDOWN FAILED</source>
        <translation>SSL の終了に失敗しました</translation>
    </message>
    <message>
        <source>SOCKET NOT READY</source>
        <translation>ソケットの準備ができていません</translation>
    </message>
    <message>
        <source>SSL CRL BADFILE</source>
        <translation>SSL CRL ファイルが不正です</translation>
    </message>
    <message>
        <source>SSL ISSUER ERROR</source>
        <translation>SSL 発行者のエラー</translation>
    </message>
    <message>
        <source>FTP PRET FAILED</source>
        <translation>FTP の PRET に失敗しました</translation>
    </message>
    <message>
        <source>RTSP CSEQ ERROR</source>
        <translation>RTSP CSEQ エラー</translation>
    </message>
    <message>
        <source>RTSP SESSION ERROR</source>
        <translation>RTSP セッションエラー</translation>
    </message>
    <message>
        <source>FTP BAD FILE LIST</source>
        <translation>FTP のファイル一覧が不正です</translation>
    </message>
    <message>
        <source>CHUNK FAILED</source>
        <translation>チャンクの処理に失敗しました</translation>
    </message>
    <message>
        <source>NO CONNECTION AVAILABLE</source>
        <translation>利用できる接続がありません</translation>
    </message>
    <message>
        <source>SSL PINNED PUBKEY NOT MATCH</source>
        <translation>固定された SSL 公開鍵が一致しません</translation>
    </message>
    <message>
        <source>SSL INVALIDCERTSTATUS</source>
        <translation>SSL 証明書の状態が無効です</translation>
    </message>
    <message>
        <source>HTTP2 STREAM ERROY</source>
        <translation>HTTP2 ストリームエラー</translation>
    </message>
    <message>
        <source>RECURSIVE API CALL</source>
        <translation>再帰的な API 呼び出し</translation>
    </message>
    <message>
        <source>AUTH ERROR</source>
        <translation>認証エラー</translation>
    </message>
    <message>
        <source>HTTP3 PROBLEM</source>
        <translation>HTTP3 の問題</translation>
    </message>
    <message>
        <source>QUIC CONNECT ERROR</source>
        <translation>QUIC 接続エラー</translation>
    </message>
    <message>
        <source>OPEN FILE ERROR</source>
        <translation>ファイルを開けません</translation>
    </message>
    <message>
        <source>INTENEL ERROR</source>
        <translation>内部エラー</translation>
    </message>
    <message>
        <source>DOWNLOAD ERROR</source>
        <translation>ダウンロードエラー</translation>
    </message>
    <message>
        <source>PARSE URL ERROR</source>
        <translation>URL の解析エラー</translation>
    </message>
    <message>
        <source>HTTP INVALID REQUEST</source>
        <translation>HTTP: 不正なリクエスト</translation>
    </message>
    <message>
        <source>HTTP UNAUTHORIZED</source>
        <translation>HTTP: 認証されていません</translation>
    </message>
    <message>
        <source>HTTP ACCESS FORBIDDEN</source>
        <translation>HTTP: アクセスが禁止されています</translation>
    </message>
    <message>
        <source>HTTP FILE NOT FOUND</source>
        <translation>HTTP: ファイルが見つかりません</translation>
    </message>
    <message>
        <source>HTTP RESOURCE FORBIDDEN</source>
        <translation>HTTP: リソースへのアクセスが禁止されています</translation>
    </message>
    <message>
        <source>HTTP UNACCEPTABLE</source>
        <translation>HTTP: 受け入れられません</translation>
    </message>
    <message>
        <source>HTTP PROXY AUTHENTICATION REQUIRED</source>
        <translation>HTTP: プロキシ認証が必要です</translation>
    </message>
    <message>
        <source>HTTP NEVER AVAILABLE</source>
        <translation>HTTP: 利用できなくなりました</translation>
    </message>
    <message>
        <source>HTTP PREREQUISITE FAILURE</source>
        <translation>HTTP: 前提条件を満たしていません</translation>
    </message>
    <message>
        <source>HTTP REQUEST URI TOO LONG</source>
        <translation>HTTP: リクエスト URI が長すぎます</translation>
    </message>
    <message>
        <source>HTTP INTERNAL SERVER ERROR</source>
        <translation>HTTP: サーバー内部エラー</translation>
    </message>
    <message>
        <source>HTTP SERVER DOES NOT SUPPORT THE REQUEST</source>
        <translation>HTTP: サーバーはこのリクエストに対応していません</translation>
    </message>
    <message>
        <source>HTTP GATEWAY ERROR</source>
        <translation>HTTP: ゲートウェイエラー</translation>
    </message>
    <message>
        <source>HTTP CANNOT GET SERVICE</source>
        <translation>HTTP: サービスを利用できません</translation>
    </message>
    <message>
        <source>UNKNOWN</source>
        <translation>不明</translation>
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
