<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>LibraryItem</name>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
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
</TS>
