<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Version:</source>
        <translation>バージョン:</translation>
    </message>
    <message>
        <source>Updated: </source>
        <translation>更新日: </translation>
    </message>
    <message>
        <source>Check for Updates &gt;</source>
        <translation>アップデートを確認 &gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;font-size:14px;&quot;&gt;%1 is available on Windows, macOS. &lt;/span&gt;&lt;span style=&quot;font-size:14px; color: %2; &quot;&gt;Learn More &amp;gt;&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;font-size:14px;&quot;&gt;%1 は Windows、macOS で利用できます。 &lt;/span&gt;&lt;span style=&quot;font-size:14px; color: %2; &quot;&gt;詳しく見る &amp;gt;&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;font-size:14px;font-family: &apos;Poppins&apos;, &apos;Microsoft YaHei&apos;;&quot;&gt;%2 is available on Windows, macOS and Android. &lt;/span&gt;&lt;span style=&quot;font-size:14px;                                 color:%1;font-family: &apos;Poppins&apos;, &apos;Microsoft YaHei&apos;;&quot;&gt;Learn More &amp;gt;&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;font-size:14px;font-family: &apos;Poppins&apos;, &apos;Microsoft YaHei&apos;;&quot;&gt;%2 は Windows、macOS、Android で利用できます。 &lt;/span&gt;&lt;span style=&quot;font-size:14px;                                 color:%1;font-family: &apos;Poppins&apos;, &apos;Microsoft YaHei&apos;;&quot;&gt;詳しく見る &amp;gt;&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>AccountDialog</name>
    <message>
        <source>No answer came from the server, but the change may have been made. Please check your account before trying again.</source>
        <translation>サーバーから応答がありませんでしたが、変更は反映されている可能性があります。もう一度試す前にアカウントを確認してください。</translation>
    </message>
</context>
<context>
    <name>ActivateAccountWindow</name>
    <message>
        <source>Set Password</source>
        <translation>パスワードを設定</translation>
    </message>
    <message>
        <source>Your account does not have a password yet.</source>
        <translation>アカウントにパスワードがまだ設定されていません。</translation>
    </message>
    <message>
        <source>Please set one to log in on other devices.</source>
        <translation>他のデバイスでログインするには、パスワードを設定してください。</translation>
    </message>
</context>
<context>
    <name>AutoCloseFailedBox</name>
    <message>
        <source>Message</source>
        <translation>メッセージ</translation>
    </message>
    <message>
        <source>Share link copied.</source>
        <translation>共有リンクをコピーしました。</translation>
    </message>
</context>
<context>
    <name>AutoCloseFloatTip</name>
    <message>
        <source>Message</source>
        <translation>メッセージ</translation>
    </message>
    <message>
        <source>Click here to select multiple items you want to download.</source>
        <translation>ここをクリックすると、ダウンロードする項目を複数選択できます。</translation>
    </message>
    <message>
        <source>Select to download</source>
        <translation>選択してダウンロード</translation>
    </message>
    <message>
        <source>Learn how to download directly with the web browser.</source>
        <translation>ブラウザから直接ダウンロードする方法はこちら。</translation>
    </message>
    <message>
        <source>Download Hi-Res audio or HD video here.</source>
        <translation>ハイレゾ音源や HD 動画はここからダウンロード。</translation>
    </message>
</context>
<context>
    <name>AutoCloseMessageBox</name>
    <message>
        <source>Message</source>
        <translation>メッセージ</translation>
    </message>
    <message>
        <source>Share link copied.</source>
        <translation>共有リンクをコピーしました。</translation>
    </message>
</context>
<context>
    <name>BallWd</name>
    <message>
        <source>BallWd</source>
        <translation>BallWd</translation>
    </message>
</context>
<context>
    <name>BatchListInsItemWd</name>
    <message>
        <source>BatchListInsItemWd</source>
        <translation>BatchListInsItemWd</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>104M views - 2 years ago</source>
        <translation>1億400万回視聴 - 2 年前</translation>
    </message>
</context>
<context>
    <name>BatchListItemWd</name>
    <message>
        <source>BatchListItemWd</source>
        <translation>BatchListItemWd</translation>
    </message>
    <message>
        <source>104M views - 2 years ago</source>
        <translation>1億400万回視聴 - 2 年前</translation>
    </message>
</context>
<context>
    <name>BatchMidWd</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>選択済み</translation>
    </message>
</context>
<context>
    <name>BatchPage</name>
    <message>
        <source> views - </source>
        <translation> 回視聴 - </translation>
    </message>
</context>
<context>
    <name>BatchTitleWd</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>形式</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>品質</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>File Location:</source>
        <translation>保存先:</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>変更</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>ダウンロード</translation>
    </message>
    <message>
        <source>Skip downloaded</source>
        <translation>ダウンロード済みをスキップ</translation>
    </message>
    <message>
        <source>Change saved Folder</source>
        <translation>保存先を変更</translation>
    </message>
</context>
<context>
    <name>CefBrowserWidget</name>
    <message>
        <source>At most %1 tabs can be open: close one to open another.</source>
        <translation>開けるタブは最大 %1 個です。新しく開くには、いずれかを閉じてください。</translation>
    </message>
    <message>
        <source>Pop-up blocked</source>
        <translation>ポップアップをブロックしました</translation>
    </message>
    <message>
        <source>A page is not answering, and the other pages wait for it. End the page?</source>
        <translation>応答しないページがあり、他のページがその終了を待っています。このページを終了しますか？</translation>
    </message>
    <message>
        <source>The page &quot;%1&quot; is not answering, and the other pages wait for it. End the page?</source>
        <translation>ページ「%1」が応答せず、他のページがその終了を待っています。このページを終了しますか？</translation>
    </message>
    <message>
        <source>End the page</source>
        <translation>ページを終了</translation>
    </message>
    <message>
        <source>Wait</source>
        <translation>待つ</translation>
    </message>
</context>
<context>
    <name>ChangeDefaultPasswordWindow</name>
    <message>
        <source>Change Default Password</source>
        <translation>初期パスワードを変更</translation>
    </message>
    <message>
        <source>You are currently logged in with the default password.</source>
        <translation>現在、初期パスワードでログインしています。</translation>
    </message>
    <message>
        <source>Please change it to keep your account safe.</source>
        <translation>アカウントを守るため、パスワードを変更してください。</translation>
    </message>
    <message>
        <source>New Password</source>
        <translation>新しいパスワード</translation>
    </message>
    <message>
        <source>Password must be 6-18 characters</source>
        <translation>パスワードは 6～18 文字</translation>
    </message>
    <message>
        <source>Confirm New Password</source>
        <translation>新しいパスワード（確認）</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>送信</translation>
    </message>
    <message>
        <source>Changed successfully.</source>
        <translation>変更しました。</translation>
    </message>
</context>
<context>
    <name>ChangeEmailWindow</name>
    <message>
        <source>Change email address</source>
        <translation>メールアドレスを変更</translation>
    </message>
    <message>
        <source>You can only change your email address once a 
month. Password is required for verification.</source>
        <translation>メールアドレスの変更は月に 1 回までです。
確認のためパスワードが必要です。</translation>
    </message>
    <message>
        <source>Current email</source>
        <translation>現在のメールアドレス</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>メールアドレス</translation>
    </message>
    <message>
        <source>New email</source>
        <translation>新しいメールアドレス</translation>
    </message>
    <message>
        <source>Current password</source>
        <translation>現在のパスワード</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>送信</translation>
    </message>
    <message>
        <source>Your email has been changed.</source>
        <translation>メールアドレスを変更しました。</translation>
    </message>
</context>
<context>
    <name>ChangePasswordWindow</name>
    <message>
        <source>Change password</source>
        <translation>パスワードを変更</translation>
    </message>
    <message>
        <source>Current password</source>
        <translation>現在のパスワード</translation>
    </message>
    <message>
        <source>Enter your current password</source>
        <translation>現在のパスワードを入力</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>新しいパスワード</translation>
    </message>
    <message>
        <source>Use 6 or more characters</source>
        <translation>6 文字以上で入力</translation>
    </message>
    <message>
        <source>Confirm new password</source>
        <translation>新しいパスワード（確認）</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>送信</translation>
    </message>
    <message>
        <source>Your password has been changed.</source>
        <translation>パスワードを変更しました。</translation>
    </message>
</context>
<context>
    <name>ClearBrowserDataWd</name>
    <message>
        <source>QWidget#ClearBrowserDataWd { background: #ffffff; }
QLabel#titleLab { color: #101417; font-size: 18px; font-weight: 600; }
QLabel#textLab, QCheckBox { color: #4f4f4f; font-size: 13px; }
QPushButton { min-height: 32px; min-width: 96px; border-radius: 4px; font-size: 13px; }
QPushButton#clearBtn { background: #1c8dfc; color: #ffffff; border: none; }
QPushButton#clearBtn:hover { background: #3d9ffd; }
QPushButton#cancelBtn { background: #ffffff; color: #4f4f4f; border: 1px solid #cfcfd4; }</source>
        <translation>QWidget#ClearBrowserDataWd { background: #ffffff; }
QLabel#titleLab { color: #101417; font-size: 18px; font-weight: 600; }
QLabel#textLab, QCheckBox { color: #4f4f4f; font-size: 13px; }
QPushButton { min-height: 32px; min-width: 96px; border-radius: 4px; font-size: 13px; }
QPushButton#clearBtn { background: #1c8dfc; color: #ffffff; border: none; }
QPushButton#clearBtn:hover { background: #3d9ffd; }
QPushButton#cancelBtn { background: #ffffff; color: #4f4f4f; border: 1px solid #cfcfd4; }</translation>
    </message>
    <message>
        <source>Clear browsing data</source>
        <translation>閲覧データを削除</translation>
    </message>
    <message>
        <source>Removes the pages and pictures the built-in browser keeps to load sites faster, and its history of visited links.</source>
        <translation>サイトを速く読み込むために内蔵ブラウザが保存しているページや画像と、訪問したリンクの履歴を削除します。</translation>
    </message>
    <message>
        <source>Also remove cookies and site data (signs you out of most sites)</source>
        <translation>Cookie とサイトデータも削除（ほとんどのサイトからログアウトします）</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>削除</translation>
    </message>
</context>
<context>
    <name>CloseTipDialog</name>
    <message>
        <source>Minimize to system tray</source>
        <translation>システムトレイに最小化</translation>
    </message>
    <message>
        <source>Close application</source>
        <translation>アプリを終了</translation>
    </message>
    <message>
        <source>Don&apos;t show this again</source>
        <translation>今後表示しない</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Exit Reminder</source>
        <translation>終了の確認</translation>
    </message>
    <message>
        <source>Close Tip Dialog</source>
        <translation>終了の確認</translation>
    </message>
    <message>
        <source>You want to:</source>
        <translation>閉じるときの動作:</translation>
    </message>
</context>
<context>
    <name>DeleteMessageBox</name>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>DeleteMessageBox</source>
        <translation>DeleteMessageBox</translation>
    </message>
</context>
<context>
    <name>DesktopLaunch</name>
    <message>
        <source>No program could open &quot;%1&quot;</source>
        <translation>「%1」を開けるプログラムがありません</translation>
    </message>
    <message>
        <source>No program could open the folder &quot;%1&quot;</source>
        <translation>フォルダー「%1」を開けるプログラムがありません</translation>
    </message>
</context>
<context>
    <name>DiskFullDialog</name>
    <message>
        <source>Disk Full Dialog</source>
        <translation>ディスク容量不足</translation>
    </message>
    <message>
        <source>Insufficient disk space. Continuing may cause a crash or download failure. Do you want to change the download path?</source>
        <translation>ディスクの空き容量が不足しています。このまま続けると、クラッシュやダウンロードの失敗が起きるおそれがあります。保存先を変更しますか？</translation>
    </message>
    <message>
        <source>Don&apos;t show this again</source>
        <translation>今後表示しない</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>No</source>
        <translation>いいえ</translation>
    </message>
    <message>
        <source>The disk of Tunebrook&apos;s data folder, where unfinished downloads are kept, is full:
%1
Free some space there, then retry the downloads.</source>
        <translation>未完了のダウンロードを保存する Tunebrook のデータフォルダーのディスクがいっぱいです:
%1
そこに空き容量を作ってから、ダウンロードを再試行してください。</translation>
    </message>
</context>
<context>
    <name>DownloadCompleteTips</name>
    <message>
        <source>Download complete</source>
        <translation>ダウンロード完了</translation>
    </message>
    <message>
        <source>File download completed.</source>
        <translation>ファイルのダウンロードが完了しました。</translation>
    </message>
    <message>
        <source>Click to check &gt;</source>
        <translation>クリックして確認 &gt;</translation>
    </message>
</context>
<context>
    <name>DownloadManager</name>
    <message>
        <source>%1 downloaded.</source>
        <translation>%1 をダウンロードしました。</translation>
    </message>
    <message>
        <source>Show in folder</source>
        <translation>フォルダーに表示</translation>
    </message>
    <message>
        <source>Downloading %1: %2 %</source>
        <translation>%1 をダウンロード中: %2 %</translation>
    </message>
    <message>
        <source>Downloading %1: %2</source>
        <translation>%1 をダウンロード中: %2</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>%1 was not downloaded: %2.</source>
        <translation>%1 をダウンロードできませんでした：%2。</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>再試行</translation>
    </message>
</context>
<context>
    <name>DownloadSetting</name>
    <message>
        <source>Best Quality</source>
        <translation>最高品質</translation>
    </message>
    <message>
        <source>1 Task</source>
        <translation>1 件</translation>
    </message>
    <message>
        <source>%1 Tasks</source>
        <translation>%1 件</translation>
    </message>
    <message>
        <source>High intensity might increase overall download performance but it may also lead to temporary IP address ban by YouTube.</source>
        <translation>同時ダウンロード数を増やすと全体の速度が上がることがありますが、YouTube により IP アドレスが一時的にブロックされるおそれがあります。</translation>
    </message>
    <message>
        <source>Select Save Location</source>
        <translation>保存先を選択</translation>
    </message>
    <message>
        <source>This folder cannot be written to. Please choose another one.</source>
        <translation>このフォルダーには書き込めません。別のフォルダーを選んでください。</translation>
    </message>
</context>
<context>
    <name>DownloadWarningWd</name>
    <message>
        <source>For YouTube download: Downloading too many videos in a short time may result in a temporary IP block by YouTube. We recommend limiting your total downloads(e.g., under 500 per day) and reducing the maximum number of Max download tasks(e.g., 3 or fewer).</source>
        <translation>YouTube のダウンロードについて: 短時間に多くの動画をダウンロードすると、YouTube により IP アドレスが一時的にブロックされることがあります。1 日の合計ダウンロード数（例: 500 本以下）と最大同時ダウンロード数（例: 3 以下）を抑えることをおすすめします。</translation>
    </message>
</context>
<context>
    <name>DownloadedMainWd</name>
    <message>
        <source>All</source>
        <translation>すべて</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>音楽</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>動画</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>画像</translation>
    </message>
</context>
<context>
    <name>DownloadedMenu</name>
    <message>
        <source>Downloaded Menu</source>
        <translation>ダウンロード済みメニュー</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>再生</translation>
    </message>
    <message>
        <source>Add to Playlist</source>
        <translation>プレイリストに追加</translation>
    </message>
    <message>
        <source>Open File Location</source>
        <translation>保存先を開く</translation>
    </message>
    <message>
        <source>Open Link in Browse</source>
        <translation>ブラウザでリンクを開く</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>リンクをコピー</translation>
    </message>
    <message>
        <source>Auto-Fix MP3 Tags↗</source>
        <translation>MP3 タグを自動修正↗</translation>
    </message>
    <message>
        <source>Find Song Lyrics↗</source>
        <translation>歌詞を探す↗</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
</context>
<context>
    <name>DownloadedOperateWd</name>
    <message>
        <source>DownloadedOperateWd</source>
        <translation>DownloadedOperateWd</translation>
    </message>
    <message>
        <source>status</source>
        <translation>状態</translation>
    </message>
    <message>
        <source>File does not exist</source>
        <translation>ファイルが存在しません</translation>
    </message>
    <message>
        <source>Open File Location</source>
        <translation>保存先を開く</translation>
    </message>
    <message>
        <source>More</source>
        <translation>その他</translation>
    </message>
    <message>
        <source>No lyrics</source>
        <translation>歌詞なし</translation>
    </message>
    <message>
        <source>No subtitles</source>
        <translation>字幕なし</translation>
    </message>
    <message>
        <source>The lyrics could not be downloaded with this song.</source>
        <translation>この曲の歌詞をダウンロードできませんでした。</translation>
    </message>
    <message>
        <source>The subtitles could not be downloaded with this video.</source>
        <translation>この動画の字幕をダウンロードできませんでした。</translation>
    </message>
</context>
<context>
    <name>DownloadingMenu</name>
    <message>
        <source>Downloading Menu</source>
        <translation>ダウンロード中メニュー</translation>
    </message>
    <message>
        <source>End Download</source>
        <translation>ダウンロードを終了</translation>
    </message>
    <message>
        <source>Open Link in Browse</source>
        <translation>ブラウザでリンクを開く</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>リンクをコピー</translation>
    </message>
</context>
<context>
    <name>DownloadingMoreWd</name>
    <message>
        <source>DownloadingMoreWd</source>
        <translation>DownloadingMoreWd</translation>
    </message>
    <message>
        <source>End Download</source>
        <translation>ダウンロードを終了</translation>
    </message>
    <message>
        <source>Open link in Browser</source>
        <translation>ブラウザでリンクを開く</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>リンクをコピー</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
</context>
<context>
    <name>DownloadingOperateWd</name>
    <message>
        <source>DownloadingOperateWd</source>
        <translation>DownloadingOperateWd</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>LIVE</source>
        <translation>ライブ</translation>
    </message>
    <message>
        <source>status</source>
        <translation>状態</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>ログイン</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>一時停止中</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>End Download</source>
        <translation>ダウンロードを終了</translation>
    </message>
    <message>
        <source>Waiting in queue</source>
        <translation>待機中</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>一時停止</translation>
    </message>
    <message>
        <source>Converting music</source>
        <translation>音楽を変換中</translation>
    </message>
    <message>
        <source>Mergeing video</source>
        <translation>動画を結合中</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>ダウンロード</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Download requires login to the source site.</source>
        <translation>ダウンロードには配信元サイトへのログインが必要です。</translation>
    </message>
    <message>
        <source>This is a private video.</source>
        <translation>非公開の動画です。</translation>
    </message>
    <message>
        <source>No access to this content.</source>
        <translation>このコンテンツにはアクセスできません。</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>エラー: %1</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>再試行</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>報告</translation>
    </message>
    <message>
        <source>Not enough disk space</source>
        <translation>ディスクの空き容量が不足しています</translation>
    </message>
    <message>
        <source>Sign-in needed (%1)</source>
        <translation>ログインが必要です (%1)</translation>
    </message>
    <message>
        <source>Open the site in Browse</source>
        <translation>ブラウズでサイトを開く</translation>
    </message>
    <message>
        <source>Chosen audio language not offered: original audio</source>
        <translation>選択した言語なし: 元の音声</translation>
    </message>
    <message>
        <source>The stream has no audio in the language you chose, so its original audio is downloaded.</source>
        <translation>このストリームには選択した言語の音声がないため、元の音声をダウンロードします。</translation>
    </message>
    <message>
        <source>Certificate Not Trusted</source>
        <translation>証明書が信頼されていません</translation>
    </message>
    <message>
        <source>The server sent something that is not this media</source>
        <translation>サーバーの応答はこのメディアではありません</translation>
    </message>
</context>
<context>
    <name>DownloadingWd</name>
    <message>
        <source>DownloadingWd</source>
        <translation>DownloadingWd</translation>
    </message>
    <message>
        <source>Downloading(</source>
        <translation>ダウンロード中(</translation>
    </message>
    <message>
        <source>Max download tasks:</source>
        <translation>最大同時ダウンロード数:</translation>
    </message>
    <message>
        <source>Start All</source>
        <translation>すべて開始</translation>
    </message>
    <message>
        <source>Pause All</source>
        <translation>すべて一時停止</translation>
    </message>
    <message>
        <source>Boost Speed</source>
        <translation>高速化</translation>
    </message>
    <message>
        <source>Waiting in queue</source>
        <translation>待機中</translation>
    </message>
    <message>
        <source>Converting music ...</source>
        <translation>音楽を変換中...</translation>
    </message>
    <message>
        <source>Merging video ...</source>
        <translation>動画を結合中...</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>一時停止中</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Do you really want to delete the list?</source>
        <translation>リストを削除しますか？</translation>
    </message>
    <message>
        <source>1 Task</source>
        <translation>1 件</translation>
    </message>
    <message>
        <source>2 Tasks</source>
        <translation>2 件</translation>
    </message>
    <message>
        <source>3 Tasks</source>
        <translation>3 件</translation>
    </message>
    <message>
        <source>4 Tasks</source>
        <translation>4 件</translation>
    </message>
    <message>
        <source>5 Tasks</source>
        <translation>5 件</translation>
    </message>
    <message>
        <source>6 Tasks</source>
        <translation>6 件</translation>
    </message>
    <message>
        <source>Change file location</source>
        <translation>保存先を変更</translation>
    </message>
    <message>
        <source>Changed successfully.</source>
        <translation>変更しました。</translation>
    </message>
    <message>
        <source>Your current download location is</source>
        <translation>現在の保存先:</translation>
    </message>
    <message>
        <source>You can change it in the Settings.</source>
        <translation>設定で変更できます。</translation>
    </message>
    <message>
        <source>Open File Location</source>
        <translation>保存先を開く</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>すべて削除</translation>
    </message>
    <message>
        <source>For YouTube download: High intensity can improve speed but may lead to a temporary IP block</source>
        <translation>YouTube のダウンロード: 同時数を増やすと速くなりますが、IP アドレスが一時的にブロックされることがあります</translation>
    </message>
    <message>
        <source>Do you really want to delete this recording?</source>
        <translation>この録画を削除しますか？</translation>
    </message>
    <message>
        <source>Waiting for the network</source>
        <translation>ネットワーク待機中</translation>
    </message>
    <message>
        <source>Waiting for the server</source>
        <translation>サーバー待機中</translation>
    </message>
    <message>
        <source>Waiting for the proxy</source>
        <translation>プロキシ待機中</translation>
    </message>
    <message>
        <source>The site is sending very slowly</source>
        <translation>サイトからの送信がとても遅いです</translation>
    </message>
</context>
<context>
    <name>EraseWatermarkWdClass</name>
    <message>
        <source>EraseWatermarkWd</source>
        <translation>EraseWatermarkWd</translation>
    </message>
</context>
<context>
    <name>FilterList</name>
    <message>
        <source>FilterList</source>
        <translation>FilterList</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>長さ</translation>
    </message>
    <message>
        <source>All</source>
        <translation>すべて</translation>
    </message>
    <message>
        <source>Under 4 minutes</source>
        <translation>4 分未満</translation>
    </message>
    <message>
        <source>4 - 20 minutes</source>
        <translation>4～20 分</translation>
    </message>
    <message>
        <source>Over 20 minutes</source>
        <translation>20 分以上</translation>
    </message>
    <message>
        <source>Upload Date</source>
        <translation>アップロード日</translation>
    </message>
    <message>
        <source>This week</source>
        <translation>今週</translation>
    </message>
    <message>
        <source>This month</source>
        <translation>今月</translation>
    </message>
    <message>
        <source>This year</source>
        <translation>今年</translation>
    </message>
</context>
<context>
    <name>ForgetpwdWindow</name>
    <message>
        <source>Parse Window</source>
        <translation>URL の解析</translation>
    </message>
    <message>
        <source>Forget Password</source>
        <translation>パスワードの再設定</translation>
    </message>
    <message>
        <source>Don&apos;t worry. We will send an email to help you reset your password.</source>
        <translation>パスワード再設定用のメールをお送りします。</translation>
    </message>
    <message>
        <source> Please enter your registered Email</source>
        <translation> 登録済みのメールアドレスを入力してください</translation>
    </message>
    <message>
        <source>Send Email</source>
        <translation>メールを送信</translation>
    </message>
    <message>
        <source> Return to Login</source>
        <translation> ログインに戻る</translation>
    </message>
    <message>
        <source>Please check your inbox/spam to reset password.</source>
        <translation>受信トレイまたは迷惑メールフォルダーを確認して、パスワードを再設定してください。</translation>
    </message>
</context>
<context>
    <name>FullFrameWebview</name>
    <message>
        <source>FullFrameWebview</source>
        <translation>FullFrameWebview</translation>
    </message>
    <message>
        <source>QPushButton{border:none;padding:0;border-radius:2px;background:transparent;image:url(:/image/full_frame_webview_close_black.png);}
QPushButton:hover{background:#ff0000;}
QPushButton:pressed{background:#ff0000;}</source>
        <translation>QPushButton{border:none;padding:0;border-radius:2px;background:transparent;image:url(:/image/full_frame_webview_close_black.png);}
QPushButton:hover{background:#ff0000;}
QPushButton:pressed{background:#ff0000;}</translation>
    </message>
</context>
<context>
    <name>FullScreenNotification</name>
    <message>
        <source>You are now in full screen mode. Press ESC to quit!</source>
        <translation>全画面表示中です。ESC キーで終了します。</translation>
    </message>
</context>
<context>
    <name>GeneralSetting</name>
    <message>
        <source>%1 MB of cache cleaned.</source>
        <translation>%1 MB のキャッシュを削除しました。</translation>
    </message>
    <message>
        <source>Select Save Location</source>
        <translation>保存先を選択</translation>
    </message>
    <message>
        <source>This folder cannot be written to. Please choose another one.</source>
        <translation>このフォルダーには書き込めません。別のフォルダーを選んでください。</translation>
    </message>
    <message>
        <source>The start with the desktop session could not be changed.</source>
        <translation>ログイン時の自動起動を変更できませんでした。</translation>
    </message>
    <message>
        <source>%1 MB of cache cleaned. Site sign-ins were cleared too.</source>
        <translation>%1 MB のキャッシュを削除しました。サイトのログインも削除されました。</translation>
    </message>
</context>
<context>
    <name>HiveWebBoard</name>
    <message>
        <source>HiveWebBoard</source>
        <translation>HiveWebBoard</translation>
    </message>
</context>
<context>
    <name>HowToDownload10</name>
    <message>
        <source>Tip 1. Click &quot;MP4&quot; or &quot;MP3&quot; button to download directly according to your Settings.</source>
        <translation>ヒント 1. 「MP4」または「MP3」ボタンをクリックすると、設定どおりに直接ダウンロードします。</translation>
    </message>
    <message>
        <source>How to download</source>
        <translation>ダウンロード方法</translation>
    </message>
    <message>
        <source>How to Download?</source>
        <translation>ダウンロード方法</translation>
    </message>
    <message>
        <source>Type songs, artists, albums, or lyrics. Then, click on the Search button.</source>
        <translation>曲名、アーティスト、アルバム、歌詞を入力して、検索ボタンをクリックします。</translation>
    </message>
    <message>
        <source>Got it!</source>
        <translation>了解</translation>
    </message>
    <message>
        <source>Tip 1. Click &quot;MP3&quot; or &quot;MP4&quot; button to download directly according to your Settings.</source>
        <translation>ヒント 1. 「MP3」または「MP4」ボタンをクリックすると、設定どおりに直接ダウンロードします。</translation>
    </message>
    <message>
        <source>Tip 2. Click &quot;Download&quot; button to select formats and quality, and download.</source>
        <translation>ヒント 2. 「ダウンロード」ボタンをクリックすると、形式と品質を選んでダウンロードできます。</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Have question? Go to &lt;span style=&quot;text-decoration: underline;&quot;&gt;Help Center&lt;/span&gt; &amp;gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;ご不明な点は&lt;span style=&quot;text-decoration: underline;&quot;&gt;ヘルプセンター&lt;/span&gt;へ &amp;gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Search by username, hashtag, or any term related to the topic you are interested in.</source>
        <translation>ユーザー名、ハッシュタグ、または興味のあるトピックの言葉で検索します。</translation>
    </message>
    <message>
        <source>Search by keywords or paste URLs. Then, click on the Search button.</source>
        <translation>キーワードを入力するか URL を貼り付けて、検索ボタンをクリックします。</translation>
    </message>
</context>
<context>
    <name>HowToDownloadForSearch</name>
    <message>
        <source>OK, I see.</source>
        <translation>わかりました</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>最高</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;font-size:16px;&quot;&gt;Click &quot;%3&lt;span style=&quot;font-size:16px;&quot;&gt;&quot; to download with just one-click. Your current format and quality are %1 and %2.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;font-size:16px;&quot;&gt;「%3&lt;span style=&quot;font-size:16px;&quot;&gt;」をクリックするとワンクリックでダウンロードできます。現在の形式は %1、品質は %2 です。&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>HowToDownloadForSites10</name>
    <message>
        <source>How to download from sites</source>
        <translation>サイトからのダウンロード方法</translation>
    </message>
    <message>
        <source>Got it!</source>
        <translation>了解</translation>
    </message>
    <message>
        <source>How to Download from Supported Sites?</source>
        <translation>対応サイトからダウンロードするには</translation>
    </message>
    <message>
        <source>Go to the site you&apos;re interested in.</source>
        <translation>目的のサイトを開きます。</translation>
    </message>
    <message>
        <source>Play the video or audio you want to download.</source>
        <translation>ダウンロードしたい動画や音声を再生します。</translation>
    </message>
    <message>
        <source>Click on the download button and then select format and quality.</source>
        <translation>ダウンロードボタンをクリックし、形式と品質を選びます。</translation>
    </message>
</context>
<context>
    <name>LanguageTable</name>
    <message>
        <source>None</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>English</source>
        <translation>英語</translation>
    </message>
    <message>
        <source>Abkhazian</source>
        <translation>アブハズ語</translation>
    </message>
    <message>
        <source>Afar</source>
        <translation>アファル語</translation>
    </message>
    <message>
        <source>Afrikaans</source>
        <translation>アフリカーンス語</translation>
    </message>
    <message>
        <source>Akan</source>
        <translation>アカン語</translation>
    </message>
    <message>
        <source>Albanian</source>
        <translation>アルバニア語</translation>
    </message>
    <message>
        <source>Amharic</source>
        <translation>アムハラ語</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>アラビア語</translation>
    </message>
    <message>
        <source>Aragonese</source>
        <translation>アラゴン語</translation>
    </message>
    <message>
        <source>Armenian</source>
        <translation>アルメニア語</translation>
    </message>
    <message>
        <source>Assamese</source>
        <translation>アッサム語</translation>
    </message>
    <message>
        <source>Avaric</source>
        <translation>アヴァル語</translation>
    </message>
    <message>
        <source>Avestan</source>
        <translation>アヴェスタ語</translation>
    </message>
    <message>
        <source>Aymara</source>
        <translation>アイマラ語</translation>
    </message>
    <message>
        <source>Azerbaijani</source>
        <translation>アゼルバイジャン語</translation>
    </message>
    <message>
        <source>Bambara</source>
        <translation>バンバラ語</translation>
    </message>
    <message>
        <source>Bashkir</source>
        <translation>バシキール語</translation>
    </message>
    <message>
        <source>Basque</source>
        <translation>バスク語</translation>
    </message>
    <message>
        <source>Belarusian</source>
        <translation>ベラルーシ語</translation>
    </message>
    <message>
        <source>Bengali</source>
        <translation>ベンガル語</translation>
    </message>
    <message>
        <source>Bihari languages</source>
        <translation>ビハール語</translation>
    </message>
    <message>
        <source>Bislama</source>
        <translation>ビスラマ語</translation>
    </message>
    <message>
        <source>Bosnian</source>
        <translation>ボスニア語</translation>
    </message>
    <message>
        <source>Breton</source>
        <translation>ブルトン語</translation>
    </message>
    <message>
        <source>Bulgarian</source>
        <translation>ブルガリア語</translation>
    </message>
    <message>
        <source>Burmese</source>
        <translation>ミャンマー語</translation>
    </message>
    <message>
        <source>Catalan, Valencian</source>
        <translation>カタロニア語</translation>
    </message>
    <message>
        <source>Chamorro</source>
        <translation>チャモロ語</translation>
    </message>
    <message>
        <source>Chechen</source>
        <translation>チェチェン語</translation>
    </message>
    <message>
        <source>Chichewa, Chewa, Nyanja</source>
        <translation>ニャンジャ語</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>中国語</translation>
    </message>
    <message>
        <source>Chuvash</source>
        <translation>チュヴァシ語</translation>
    </message>
    <message>
        <source>Cornish</source>
        <translation>コーンウォール語</translation>
    </message>
    <message>
        <source>Corsican</source>
        <translation>コルシカ語</translation>
    </message>
    <message>
        <source>Cree</source>
        <translation>クリー語</translation>
    </message>
    <message>
        <source>Croatian</source>
        <translation>クロアチア語</translation>
    </message>
    <message>
        <source>Czech</source>
        <translation>チェコ語</translation>
    </message>
    <message>
        <source>Danish</source>
        <translation>デンマーク語</translation>
    </message>
    <message>
        <source>Divehi, Dhivehi, Maldivian</source>
        <translation>ディベヒ語</translation>
    </message>
    <message>
        <source>Dutch, Flemish</source>
        <translation>オランダ語</translation>
    </message>
    <message>
        <source>Dzongkha</source>
        <translation>ゾンカ語</translation>
    </message>
    <message>
        <source>Esperanto</source>
        <translation>エスペラント語</translation>
    </message>
    <message>
        <source>Estonian</source>
        <translation>エストニア語</translation>
    </message>
    <message>
        <source>Ewe</source>
        <translation>エウェ語</translation>
    </message>
    <message>
        <source>Faroese</source>
        <translation>フェロー語</translation>
    </message>
    <message>
        <source>Fijian</source>
        <translation>フィジー語</translation>
    </message>
    <message>
        <source>Finnish</source>
        <translation>フィンランド語</translation>
    </message>
    <message>
        <source>French</source>
        <translation>フランス語</translation>
    </message>
    <message>
        <source>Western Frisian</source>
        <translation>西フリジア語</translation>
    </message>
    <message>
        <source>Fulah</source>
        <translation>フラ語</translation>
    </message>
    <message>
        <source>Gaelic, Scottish Gaelic</source>
        <translation>スコットランド・ゲール語</translation>
    </message>
    <message>
        <source>Galician</source>
        <translation>ガリシア語</translation>
    </message>
    <message>
        <source>Georgian</source>
        <translation>ジョージア語</translation>
    </message>
    <message>
        <source>German</source>
        <translation>ドイツ語</translation>
    </message>
    <message>
        <source>Greek, Modern</source>
        <translation>ギリシャ語</translation>
    </message>
    <message>
        <source>Guarani</source>
        <translation>グアラニー語</translation>
    </message>
    <message>
        <source>Gujarati</source>
        <translation>グジャラート語</translation>
    </message>
    <message>
        <source>Haitian, Haitian Creole</source>
        <translation>ハイチ・クレオール語</translation>
    </message>
    <message>
        <source>Hausa</source>
        <translation>ハウサ語</translation>
    </message>
    <message>
        <source>Hebrew</source>
        <translation>ヘブライ語</translation>
    </message>
    <message>
        <source>Herero</source>
        <translation>ヘレロ語</translation>
    </message>
    <message>
        <source>Hindi</source>
        <translation>ヒンディー語</translation>
    </message>
    <message>
        <source>Hiri Motu</source>
        <translation>ヒリモツ語</translation>
    </message>
    <message>
        <source>Hungarian</source>
        <translation>ハンガリー語</translation>
    </message>
    <message>
        <source>Indonesian</source>
        <translation>インドネシア語</translation>
    </message>
    <message>
        <source>Interlingua</source>
        <translation>インターリングア</translation>
    </message>
    <message>
        <source>Interlingue, Occidental</source>
        <translation>インターリング</translation>
    </message>
    <message>
        <source>Irish</source>
        <translation>アイルランド語</translation>
    </message>
    <message>
        <source>Igbo</source>
        <translation>イボ語</translation>
    </message>
    <message>
        <source>Inupiaq</source>
        <translation>イヌピアック語</translation>
    </message>
    <message>
        <source>Ido</source>
        <translation>イド語</translation>
    </message>
    <message>
        <source>Icelandic</source>
        <translation>アイスランド語</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>イタリア語</translation>
    </message>
    <message>
        <source>Inuktitut</source>
        <translation>イヌクティトット語</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>日本語</translation>
    </message>
    <message>
        <source>Javanese</source>
        <translation>ジャワ語</translation>
    </message>
    <message>
        <source>Kalaallisut, Greenlandic</source>
        <translation>グリーンランド語</translation>
    </message>
    <message>
        <source>Kannada</source>
        <translation>カンナダ語</translation>
    </message>
    <message>
        <source>Kanuri</source>
        <translation>カヌリ語</translation>
    </message>
    <message>
        <source>Kashmiri</source>
        <translation>カシミール語</translation>
    </message>
    <message>
        <source>Kazakh</source>
        <translation>カザフ語</translation>
    </message>
    <message>
        <source>Central Khmer</source>
        <translation>クメール語</translation>
    </message>
    <message>
        <source>Kikuyu, Gikuyu</source>
        <translation>キクユ語</translation>
    </message>
    <message>
        <source>Kinyarwanda</source>
        <translation>キニアルワンダ語</translation>
    </message>
    <message>
        <source>Kirghiz, Kyrgyz</source>
        <translation>キルギス語</translation>
    </message>
    <message>
        <source>Komi</source>
        <translation>コミ語</translation>
    </message>
    <message>
        <source>Kongo</source>
        <translation>コンゴ語</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>韓国語</translation>
    </message>
    <message>
        <source>Kurdish</source>
        <translation>クルド語</translation>
    </message>
    <message>
        <source>Kuanyama, Kwanyama</source>
        <translation>クワニャマ語</translation>
    </message>
    <message>
        <source>Latin</source>
        <translation>ラテン語</translation>
    </message>
    <message>
        <source>Luxembourgish, Letzeburgesch</source>
        <translation>ルクセンブルク語</translation>
    </message>
    <message>
        <source>Ganda</source>
        <translation>ガンダ語</translation>
    </message>
    <message>
        <source>Limburgan, Limburger, Limburgish</source>
        <translation>リンブルフ語</translation>
    </message>
    <message>
        <source>Lingala</source>
        <translation>リンガラ語</translation>
    </message>
    <message>
        <source>Lao</source>
        <translation>ラオ語</translation>
    </message>
    <message>
        <source>Lithuanian</source>
        <translation>リトアニア語</translation>
    </message>
    <message>
        <source>Luba-Katanga</source>
        <translation>ルバ・カタンガ語</translation>
    </message>
    <message>
        <source>Latvian</source>
        <translation>ラトビア語</translation>
    </message>
    <message>
        <source>Manx</source>
        <translation>マン島語</translation>
    </message>
    <message>
        <source>Macedonian</source>
        <translation>マケドニア語</translation>
    </message>
    <message>
        <source>Malagasy</source>
        <translation>マダガスカル語</translation>
    </message>
    <message>
        <source>Malay</source>
        <translation>マレー語</translation>
    </message>
    <message>
        <source>Malayalam</source>
        <translation>マラヤーラム語</translation>
    </message>
    <message>
        <source>Maltese</source>
        <translation>マルタ語</translation>
    </message>
    <message>
        <source>Maori</source>
        <translation>マオリ語</translation>
    </message>
    <message>
        <source>Marathi</source>
        <translation>マラーティー語</translation>
    </message>
    <message>
        <source>Marshallese</source>
        <translation>マーシャル語</translation>
    </message>
    <message>
        <source>Mongolian</source>
        <translation>モンゴル語</translation>
    </message>
    <message>
        <source>Nauru</source>
        <translation>ナウル語</translation>
    </message>
    <message>
        <source>Navajo, Navaho</source>
        <translation>ナバホ語</translation>
    </message>
    <message>
        <source>North Ndebele</source>
        <translation>北ンデベレ語</translation>
    </message>
    <message>
        <source>Nepali</source>
        <translation>ネパール語</translation>
    </message>
    <message>
        <source>Ndonga</source>
        <translation>ンドンガ語</translation>
    </message>
    <message>
        <source>Norwegian Bokmal</source>
        <translation>ノルウェー語(ブークモール)</translation>
    </message>
    <message>
        <source>Norwegian Nynorsk</source>
        <translation>ノルウェー語(ニーノシュク)</translation>
    </message>
    <message>
        <source>Norwegian</source>
        <translation>ノルウェー語</translation>
    </message>
    <message>
        <source>Sichuan Yi, Nuosu</source>
        <translation>四川イ語</translation>
    </message>
    <message>
        <source>South Ndebele</source>
        <translation>南ンデベレ語</translation>
    </message>
    <message>
        <source>Occitan</source>
        <translation>オック語</translation>
    </message>
    <message>
        <source>Ojibwa</source>
        <translation>オジブウェー語</translation>
    </message>
    <message>
        <source>Old Church Slavonic</source>
        <translation>教会スラブ語</translation>
    </message>
    <message>
        <source>Oromo</source>
        <translation>オロモ語</translation>
    </message>
    <message>
        <source>Oriya</source>
        <translation>オディア語</translation>
    </message>
    <message>
        <source>Ossetian, Ossetic</source>
        <translation>オセット語</translation>
    </message>
    <message>
        <source>Punjabi, Panjabi</source>
        <translation>パンジャブ語</translation>
    </message>
    <message>
        <source>Pali</source>
        <translation>パーリ語</translation>
    </message>
    <message>
        <source>Persian</source>
        <translation>ペルシア語</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>ポーランド語</translation>
    </message>
    <message>
        <source>Pashto, Pushto</source>
        <translation>パシュトゥー語</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>ポルトガル語</translation>
    </message>
    <message>
        <source>Quechua</source>
        <translation>ケチュア語</translation>
    </message>
    <message>
        <source>Romansh</source>
        <translation>ロマンシュ語</translation>
    </message>
    <message>
        <source>Rundi</source>
        <translation>ルンディ語</translation>
    </message>
    <message>
        <source>Romanian, Moldavian, Moldovan</source>
        <translation>ルーマニア語</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>ロシア語</translation>
    </message>
    <message>
        <source>Sanskrit</source>
        <translation>サンスクリット語</translation>
    </message>
    <message>
        <source>Sardinian</source>
        <translation>サルデーニャ語</translation>
    </message>
    <message>
        <source>Sindhi</source>
        <translation>シンド語</translation>
    </message>
    <message>
        <source>Northern Sami</source>
        <translation>北サーミ語</translation>
    </message>
    <message>
        <source>Samoan</source>
        <translation>サモア語</translation>
    </message>
    <message>
        <source>Sango</source>
        <translation>サンゴ語</translation>
    </message>
    <message>
        <source>Serbian</source>
        <translation>セルビア語</translation>
    </message>
    <message>
        <source>Shona</source>
        <translation>ショナ語</translation>
    </message>
    <message>
        <source>Sinhala, Sinhalese</source>
        <translation>シンハラ語</translation>
    </message>
    <message>
        <source>Slovak</source>
        <translation>スロバキア語</translation>
    </message>
    <message>
        <source>Slovenian</source>
        <translation>スロベニア語</translation>
    </message>
    <message>
        <source>Somali</source>
        <translation>ソマリ語</translation>
    </message>
    <message>
        <source>Southern Sotho</source>
        <translation>南部ソト語</translation>
    </message>
    <message>
        <source>Spanish, Castilian</source>
        <translation>スペイン語</translation>
    </message>
    <message>
        <source>Sundanese</source>
        <translation>スンダ語</translation>
    </message>
    <message>
        <source>Swahili</source>
        <translation>スワヒリ語</translation>
    </message>
    <message>
        <source>Swati</source>
        <translation>スワジ語</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>スウェーデン語</translation>
    </message>
    <message>
        <source>Tamil</source>
        <translation>タミル語</translation>
    </message>
    <message>
        <source>Telugu</source>
        <translation>テルグ語</translation>
    </message>
    <message>
        <source>Tajik</source>
        <translation>タジク語</translation>
    </message>
    <message>
        <source>Thai</source>
        <translation>タイ語</translation>
    </message>
    <message>
        <source>Tigrinya</source>
        <translation>ティグリニア語</translation>
    </message>
    <message>
        <source>Tibetan</source>
        <translation>チベット語</translation>
    </message>
    <message>
        <source>Turkmen</source>
        <translation>トルクメン語</translation>
    </message>
    <message>
        <source>Tagalog</source>
        <translation>タガログ語</translation>
    </message>
    <message>
        <source>Tswana</source>
        <translation>ツワナ語</translation>
    </message>
    <message>
        <source>Tonga (Tonga Islands)</source>
        <translation>トンガ語</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>トルコ語</translation>
    </message>
    <message>
        <source>Tsonga</source>
        <translation>ツォンガ語</translation>
    </message>
    <message>
        <source>Tatar</source>
        <translation>タタール語</translation>
    </message>
    <message>
        <source>Twi</source>
        <translation>トウィ語</translation>
    </message>
    <message>
        <source>Tahitian</source>
        <translation>タヒチ語</translation>
    </message>
    <message>
        <source>Uighur, Uyghur</source>
        <translation>ウイグル語</translation>
    </message>
    <message>
        <source>Ukrainian</source>
        <translation>ウクライナ語</translation>
    </message>
    <message>
        <source>Urdu</source>
        <translation>ウルドゥー語</translation>
    </message>
    <message>
        <source>Uzbek</source>
        <translation>ウズベク語</translation>
    </message>
    <message>
        <source>Venda</source>
        <translation>ベンダ語</translation>
    </message>
    <message>
        <source>Vietnamese</source>
        <translation>ベトナム語</translation>
    </message>
    <message>
        <source>Volapuk</source>
        <translation>ヴォラピュク語</translation>
    </message>
    <message>
        <source>Walloon</source>
        <translation>ワロン語</translation>
    </message>
    <message>
        <source>Welsh</source>
        <translation>ウェールズ語</translation>
    </message>
    <message>
        <source>Wolof</source>
        <translation>ウォロフ語</translation>
    </message>
    <message>
        <source>Xhosa</source>
        <translation>コサ語</translation>
    </message>
    <message>
        <source>Yiddish</source>
        <translation>イディッシュ語</translation>
    </message>
    <message>
        <source>Yoruba</source>
        <translation>ヨルバ語</translation>
    </message>
    <message>
        <source>Zhuang, Chuang</source>
        <translation>チワン語</translation>
    </message>
    <message>
        <source>Zulu</source>
        <translation>ズールー語</translation>
    </message>
    <message>
        <source>Original Audio</source>
        <translation>オリジナル音声</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>スペイン語</translation>
    </message>
</context>
<context>
    <name>LibraryItem</name>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>Error Code(%1): %2</source>
        <translation>エラーコード (%1): %2</translation>
    </message>
</context>
<context>
    <name>LibraryListPage</name>
    <message>
        <source>DownloadedWd</source>
        <translation>DownloadedWd</translation>
    </message>
    <message>
        <source>Play All</source>
        <translation>すべて再生</translation>
    </message>
    <message>
        <source>Find local files</source>
        <translation>ローカルファイルを検索</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>This song is already in your playlist.</source>
        <translation>この曲はすでにプレイリストにあります。</translation>
    </message>
    <message>
        <source>We couldn&apos;t find a match for </source>
        <translation>一致する項目が見つかりません: </translation>
    </message>
    <message>
        <source>Do you really want to delete the list? Its files will be moved to the trash.</source>
        <translation>リストを削除しますか？ ファイルはゴミ箱に移動されます。</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>すべて削除</translation>
    </message>
    <message>
        <source>Open File Location</source>
        <translation>保存先を開く</translation>
    </message>
</context>
<context>
    <name>LoadingWd</name>
    <message>
        <source>Loading</source>
        <translation>読み込み中</translation>
    </message>
</context>
<context>
    <name>LoginWindow</name>
    <message>
        <source>Login</source>
        <translation>ログイン</translation>
    </message>
    <message>
        <source>Log in</source>
        <translation>ログイン</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>パスワード</translation>
    </message>
    <message>
        <source>Remember password</source>
        <translation>パスワードを保存</translation>
    </message>
    <message>
        <source>Forgot password &gt;</source>
        <translation>パスワードを忘れた場合 &gt;</translation>
    </message>
    <message>
        <source>New here? Sign up  &gt;</source>
        <translation>初めての方は新規登録 &gt;</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>メールアドレス</translation>
    </message>
    <message>
        <source>Logged in successfully</source>
        <translation>ログインしました</translation>
    </message>
    <message>
        <source>Failed to login.</source>
        <translation>ログインに失敗しました。</translation>
    </message>
</context>
<context>
    <name>MainMidWidget</name>
    <message>
        <source>MainMidWidget</source>
        <translation>MainMidWidget</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>ホーム</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>ブラウズ</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>検索</translation>
    </message>
    <message>
        <source>Products</source>
        <translation>製品</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>ダウンロード中</translation>
    </message>
    <message>
        <source>Erase Watermark</source>
        <translation>透かしを除去</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>ダウンロード済み</translation>
    </message>
    <message>
        <source>Go to the website that interests you.</source>
        <translation>目的のサイトを開きます。</translation>
    </message>
    <message>
        <source>Play the video or music you want to download.</source>
        <translation>ダウンロードしたい動画や音楽を再生します。</translation>
    </message>
    <message>
        <source>Play the video you want to download.</source>
        <translation>ダウンロードしたい動画を再生します。</translation>
    </message>
    <message>
        <source>Play the music or video you want to download.</source>
        <translation>ダウンロードしたい音楽や動画を再生します。</translation>
    </message>
    <message>
        <source>Click Download and select the quality.</source>
        <translation>「ダウンロード」で品質を選びます。</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Have question? Go to &lt;span style=&quot;text-decoration: underline;&quot;&gt;Help Center&lt;/span&gt; &amp;gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;ご不明な点は&lt;span style=&quot;text-decoration: underline;&quot;&gt;ヘルプセンター&lt;/span&gt;へ &amp;gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>ログイン</translation>
    </message>
</context>
<context>
    <name>MainTitleWd</name>
    <message>
        <source>Paste URL</source>
        <translation>URL を貼り付け</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>最小化</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>最大化</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>元に戻す</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>言語</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Help Center</source>
        <translation>ヘルプセンター</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>アップデートを確認</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>%1 について</translation>
    </message>
    <message>
        <source>About</source>
        <translation>バージョン情報</translation>
    </message>
    <message>
        <source>Download engine %1</source>
        <translation>ダウンロードエンジン %1</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>&lt;html&gt;&lt;p&gt;Download in progress.&lt;br/&gt;Are you sure you want to quit? Some files may fail to download or retrieve data.&lt;/p&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;p&gt;ダウンロード中です。&lt;br/&gt;終了しますか？ 一部のファイルのダウンロードやデータの取得に失敗するおそれがあります。&lt;/p&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>No</source>
        <translation>いいえ</translation>
    </message>
    <message>
        <source>Quit Anyway</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Keep Open</source>
        <translation>開いたままにする</translation>
    </message>
    <message>
        <source>Quit Now</source>
        <translation>今すぐ終了</translation>
    </message>
    <message numerus="yes">
        <source>Filing %n finished download(s) into the library before quitting…</source>
        <translation>
            <numerusform>終了する前に、完了した %n 件のダウンロードをライブラリに登録しています…</numerusform>
        </translation>
    </message>
    <message>
        <source>Saving the download list before quitting…</source>
        <translation>終了する前にダウンロードの一覧を保存しています…</translation>
    </message>
    <message>
        <source>Quit Now loses nothing: the next start finishes what is left.</source>
        <translation>「今すぐ終了」を選んでも何も失われません。残りは次回の起動時に完了します。</translation>
    </message>
    <message numerus="yes">
        <source>Another program is using Tunebrook&apos;s library file, so %n queued download(s) cannot be saved to it yet.
%1
Quitting now keeps them in a file beside it, and the next start saves them.</source>
        <translation>
            <numerusform>別のプログラムが Tunebrook のライブラリファイルを使用しているため、キューの %n 件のダウンロードをまだ保存できません。
%1
今終了すると、その横のファイルに保持され、次回の起動時に保存されます。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n queued download(s) cannot be saved: %1.
%2
%3</source>
        <translation>
            <numerusform>キューの %n 件のダウンロードを保存できません: %1。
%2
%3</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Quitting now keeps them in a file beside it, and the next start that can write the library saves them.</source>
        <translation>
            <numerusform>今終了すると、隣のファイルに保持され、ライブラリに書き込める次回の起動時に保存されます。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Quitting now loses them.</source>
        <translation>
            <numerusform>今終了すると失われます。</numerusform>
        </translation>
    </message>
    <message>
        <source>the disk of the data folder is full or cannot be written</source>
        <translation>データフォルダーのディスクがいっぱいか、書き込めません</translation>
    </message>
    <message>
        <source>Tunebrook may not write to the library file or its folder</source>
        <translation>Tunebrook にはライブラリファイルまたはそのフォルダーへの書き込み権限がありません</translation>
    </message>
    <message>
        <source>the library file is damaged</source>
        <translation>ライブラリファイルが破損しています</translation>
    </message>
    <message>
        <source>the library file refused them (%1)</source>
        <translation>ライブラリファイルが拒否しました (%1)</translation>
    </message>
</context>
<context>
    <name>MenuButton</name>
    <message>
        <source>MenuButton</source>
        <translation>MenuButton</translation>
    </message>
    <message>
        <source>99+</source>
        <translation>99+</translation>
    </message>
</context>
<context>
    <name>MenuSubButton</name>
    <message>
        <source>MenuButton</source>
        <translation>MenuButton</translation>
    </message>
</context>
<context>
    <name>MessageDialog</name>
    <message>
        <source>Change</source>
        <translation>変更</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>再試行</translation>
    </message>
</context>
<context>
    <name>MultiCefBrowser</name>
    <message>
        <source>Refresh</source>
        <translation>再読み込み</translation>
    </message>
    <message>
        <source>QToolTip {
font-family:&apos;Open Sans&apos;,&apos;Arial&apos;;
font-size:8pt;
color:#333333;
}</source>
        <translation>QToolTip {
font-family:&apos;Open Sans&apos;,&apos;Arial&apos;;
font-size:8pt;
color:#333333;
}</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;How to download&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;ダウンロード方法&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Click here to download music &amp; video</source>
        <translation>ここをクリックして音楽や動画をダウンロード</translation>
    </message>
    <message>
        <source>Fast Download button</source>
        <translation>クイックダウンロード</translation>
    </message>
    <message>
        <source>Nothing to parse. Please play videos or audio files first.</source>
        <translation>解析できるものがありません。先に動画か音声を再生してください。</translation>
    </message>
    <message>
        <source>Authorize TikTok to unlock downloads of Favorites, Liked, and private videos.</source>
        <translation>TikTok を認証すると、お気に入り、いいねした動画、非公開の動画をダウンロードできます。</translation>
    </message>
    <message>
        <source>Authorize YouTube to unlock downloads of age-restricted videos, watch later, liked videos, and private content.</source>
        <translation>YouTube を認証すると、年齢制限のある動画、後で見る、高く評価した動画、非公開のコンテンツをダウンロードできます。</translation>
    </message>
    <message>
        <source>Log in</source>
        <translation>ログイン</translation>
    </message>
    <message>
        <source>Certificate Not Trusted</source>
        <translation>証明書が信頼されていません</translation>
    </message>
    <message>
        <source>This site&apos;s certificate is not trusted, so the page was not opened.</source>
        <translation>このサイトの証明書は信頼されていないため、ページを開きませんでした。</translation>
    </message>
    <message>
        <source>Page Ended</source>
        <translation>ページを終了しました</translation>
    </message>
    <message>
        <source>This page stopped working and was ended.</source>
        <translation>このページは動作しなくなったため、終了しました。</translation>
    </message>
</context>
<context>
    <name>MusicHomePage</name>
    <message>
        <source>Home</source>
        <translation>ホーム</translation>
    </message>
    <message>
        <source>How to Download?</source>
        <translation>ダウンロード方法</translation>
    </message>
    <message>
        <source>Search by keywords or paste URL here</source>
        <translation>キーワードで検索、または URL を貼り付け</translation>
    </message>
    <message>
        <source>Popular Sites</source>
        <translation>人気サイト</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;View All&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;すべて表示&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>View All</source>
        <translation>すべて表示</translation>
    </message>
    <message>
        <source>Get a quick start guide to Tunebrook</source>
        <translation>Tunebrook のクイックスタートガイド</translation>
    </message>
    <message>
        <source>Browse on YouTube</source>
        <translation>YouTube で探す</translation>
    </message>
    <message>
        <source>Get a quick start guide</source>
        <translation>クイックスタートガイド</translation>
    </message>
    <message>
        <source>The home page could not load</source>
        <translation>ホームページを読み込めませんでした</translation>
    </message>
    <message>
        <source>The server answered with error %1.</source>
        <translation>サーバーがエラー %1 を返しました。</translation>
    </message>
</context>
<context>
    <name>MusicHomeSite</name>
    <message>
        <source>HomeSite</source>
        <translation>HomeSite</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>タイトル</translation>
    </message>
</context>
<context>
    <name>MusicHomeSitesBlockWd</name>
    <message>
        <source>Home</source>
        <translation>ホーム</translation>
    </message>
</context>
<context>
    <name>MusicMoreWd</name>
    <message>
        <source>Play Music</source>
        <translation>音楽を再生</translation>
    </message>
    <message>
        <source>Add to Playlist</source>
        <translation>プレイリストに追加</translation>
    </message>
    <message>
        <source>Open file Location</source>
        <translation>保存先を開く</translation>
    </message>
    <message>
        <source>View source link</source>
        <translation>元のリンクを表示</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>一時停止</translation>
    </message>
</context>
<context>
    <name>MusicOperateWd</name>
    <message>
        <source>Pause</source>
        <translation>一時停止</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>再生</translation>
    </message>
    <message>
        <source>More operations</source>
        <translation>その他の操作</translation>
    </message>
</context>
<context>
    <name>NetworkError</name>
    <message>
        <source>NetworkError</source>
        <translation>NetworkError</translation>
    </message>
    <message>
        <source>Network Error</source>
        <translation>ネットワークエラー</translation>
    </message>
    <message>
        <source>Please check your network 
connection.</source>
        <translation>ネットワーク接続を
確認してください。</translation>
    </message>
    <message>
        <source> Retry</source>
        <translation> 再試行</translation>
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
    <message>
        <source>DISK FULL</source>
        <translation>ディスクがいっぱいです</translation>
    </message>
    <message>
        <source>NOTHING TO PARSE</source>
        <translation>解析できるものがありません</translation>
    </message>
    <message>
        <source>NOT MEDIA</source>
        <translation>メディアではありません</translation>
    </message>
    <message>
        <source>THE LIST HAS NO ENTRIES TO DOWNLOAD</source>
        <translation>リストにダウンロードできる項目がありません</translation>
    </message>
</context>
<context>
    <name>NetworkLoading</name>
    <message>
        <source>NetworkLoading</source>
        <translation>NetworkLoading</translation>
    </message>
</context>
<context>
    <name>NoFilesYet</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>No files yet</source>
        <translation>ファイルはまだありません</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Please try to search keywords or paste URL from &lt;span style=&quot;text-decoration: underline; color:%1;&quot;&gt;Home&lt;/span&gt; to download files.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;キーワードで検索するか、&lt;span style=&quot;text-decoration: underline; color:%1;&quot;&gt;ホーム&lt;/span&gt;で URL を貼り付けてファイルをダウンロードしてください。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot;font-family: &apos;Poppins&apos;, &apos;Microsoft YaHei&apos;; font-size: 14px;&quot;&gt;If you can&apos;t find the downloaded file, you can check on &lt;span style=&quot;text-decoration: underline; color:%1; font-family: &apos;Poppins&apos;, &apos;Microsoft YaHei&apos;; font-size: 16px;&quot;&gt;Downloaded&lt;/span&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot;font-family: &apos;Poppins&apos;, &apos;Microsoft YaHei&apos;; font-size: 14px;&quot;&gt;ダウンロードしたファイルが見つからない場合は、&lt;span style=&quot;text-decoration: underline; color:%1; font-family: &apos;Poppins&apos;, &apos;Microsoft YaHei&apos;; font-size: 16px;&quot;&gt;ダウンロード済み&lt;/span&gt;で確認できます。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>NoValidUrlDetected</name>
    <message>
        <source>Update</source>
        <translation>アップデート</translation>
    </message>
</context>
<context>
    <name>OpenFrameWebView</name>
    <message>
        <source>OpenFrameWebView</source>
        <translation>OpenFrameWebView</translation>
    </message>
    <message>
        <source>QFrame#frame{border-width: 1px 1px 1px 1px;background-color: #ffffff;border-style: solid;border-color: #cccccc;border-radius:6px;}</source>
        <translation>QFrame#frame{border-width: 1px 1px 1px 1px;background-color: #ffffff;border-style: solid;border-color: #cccccc;border-radius:6px;}</translation>
    </message>
    <message>
        <source>QPushButton{border:none;padding:0;border-radius:2px;background:transparent;image:url(:/image/open_frame_webview_close_black.png);}
QPushButton:hover{image:url(:/image/open_frame_webview_close_hover.png);background:#e81123;}
QPushButton:pressed{background:#ff0000;}</source>
        <translation>QPushButton{border:none;padding:0;border-radius:2px;background:transparent;image:url(:/image/open_frame_webview_close_black.png);}
QPushButton:hover{image:url(:/image/open_frame_webview_close_hover.png);background:#e81123;}
QPushButton:pressed{background:#ff0000;}</translation>
    </message>
</context>
<context>
    <name>OpenFrameWebViewClose</name>
    <message>
        <source>OpenFrameWebView</source>
        <translation>OpenFrameWebView</translation>
    </message>
    <message>
        <source>QFrame#frame{border-width: 1px 1px 1px 1px;background-color: #ffffff;border-style: solid;border-color: #cccccc;border-radius:6px;}</source>
        <translation>QFrame#frame{border-width: 1px 1px 1px 1px;background-color: #ffffff;border-style: solid;border-color: #cccccc;border-radius:6px;}</translation>
    </message>
    <message>
        <source>QPushButton{border:none;padding:0;border-radius:2px;background:transparent;image:url(:/image/open_frame_webview_close_black.png);}
QPushButton:hover{image:url(:/image/open_frame_webview_close_hover.png);background:#e81123;}
QPushButton:pressed{background:#ff0000;}</source>
        <translation>QPushButton{border:none;padding:0;border-radius:2px;background:transparent;image:url(:/image/open_frame_webview_close_black.png);}
QPushButton:hover{image:url(:/image/open_frame_webview_close_hover.png);background:#e81123;}
QPushButton:pressed{background:#ff0000;}</translation>
    </message>
</context>
<context>
    <name>ParseFailure</name>
    <message>
        <source>The site answers too slowly.</source>
        <translation>サイトの応答が遅すぎます。</translation>
    </message>
    <message>
        <source>The site did not answer in time.</source>
        <translation>サイトが時間内に応答しませんでした。</translation>
    </message>
    <message>
        <source>The server closed the connection</source>
        <translation>サーバーが接続を閉じました</translation>
    </message>
    <message>
        <source>The site is busy.</source>
        <translation>サイトが混み合っています。</translation>
    </message>
    <message>
        <source>The site could not be reached.</source>
        <translation>サイトに接続できませんでした。</translation>
    </message>
</context>
<context>
    <name>ParseWindow</name>
    <message>
        <source>Parse URL</source>
        <translation>URL を解析</translation>
    </message>
    <message>
        <source>Select Save Location</source>
        <translation>保存先を選択</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Please use a valid URL</source>
        <translation>有効な URL を入力してください</translation>
    </message>
    <message>
        <source>Please do not download repeatedly</source>
        <translation>重複してダウンロードしないでください</translation>
    </message>
</context>
<context>
    <name>PasteTips</name>
    <message>
        <source>Paste Tips</source>
        <translation>貼り付けのヒント</translation>
    </message>
    <message>
        <source>Got it</source>
        <translation>了解</translation>
    </message>
    <message>
        <source>No valid URL detected. </source>
        <translation>有効な URL が見つかりません。</translation>
    </message>
    <message>
        <source>Copy a music or video link, and click &quot;+&quot; to paste.</source>
        <translation>音楽や動画のリンクをコピーし、「+」をクリックして貼り付けます。</translation>
    </message>
</context>
<context>
    <name>PasteUrlDialog</name>
    <message>
        <source>Parse Window</source>
        <translation>URL の解析</translation>
    </message>
    <message>
        <source>Paste the URL to Download</source>
        <translation>ダウンロードする URL を貼り付け</translation>
    </message>
    <message>
        <source>Paste URLs one per line. And press Enter to add more URLs.</source>
        <translation>URL を 1 行に 1 つずつ貼り付けます。Enter キーで URL を追加できます。</translation>
    </message>
    <message>
        <source>Download as</source>
        <translation>ダウンロード形式</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>形式</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>品質</translation>
    </message>
    <message>
        <source>Subtitles/Lyrics</source>
        <translation>字幕/歌詞</translation>
    </message>
    <message>
        <source>Audio Track</source>
        <translation>音声トラック</translation>
    </message>
    <message>
        <source>File Location</source>
        <translation>保存先</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>変更</translation>
    </message>
    <message>
        <source>Auto-detect URL on clipboard  </source>
        <translation>クリップボードの URL を自動検出  </translation>
    </message>
    <message>
        <source>Download</source>
        <translation>ダウンロード</translation>
    </message>
    <message>
        <source>Parse URL</source>
        <translation>URL を解析</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>最高</translation>
    </message>
    <message>
        <source>If the selected quality is unavailable, files will be saved in the most similar quality present.</source>
        <translation>選択した品質がない場合は、最も近い品質で保存します。</translation>
    </message>
    <message>
        <source>No valid URL</source>
        <translation>有効な URL なし</translation>
    </message>
    <message>
        <source>Select Save Location</source>
        <translation>保存先を選択</translation>
    </message>
    <message>
        <source>The site is busy. The download will wait until it answers.</source>
        <translation>サイトが混み合っています。応答があるまでダウンロードは待機します。</translation>
    </message>
</context>
<context>
    <name>PlayerWidget</name>
    <message>
        <source>PlayerWidget</source>
        <translation>PlayerWidget</translation>
    </message>
    <message>
        <source>#PlayerWidget { background: #fff; border-top: 1px solid rgba(222, 227, 239, 1); }</source>
        <translation>#PlayerWidget { background: #fff; border-top: 1px solid rgba(222, 227, 239, 1); }</translation>
    </message>
    <message>
        <source>#widget { background: #fff; border-top: 1px solid rgba(222, 227, 239, 1); }</source>
        <translation>#widget { background: #fff; border-top: 1px solid rgba(222, 227, 239, 1); }</translation>
    </message>
    <message>
        <source>No music</source>
        <translation>曲がありません</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>前へ</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>次へ</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>音量</translation>
    </message>
    <message>
        <source>Playlist</source>
        <translation>プレイリスト</translation>
    </message>
    <message>
        <source>M4A audio is not supported on %1</source>
        <translation>%1 では M4A 音声を再生できません</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>一時停止</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>再生</translation>
    </message>
    <message>
        <source>Loop</source>
        <translation>全曲リピート</translation>
    </message>
    <message>
        <source>Shuffle</source>
        <translation>シャッフル</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>1 曲リピート</translation>
    </message>
    <message>
        <source>Cannot play &quot;%1&quot;: %2</source>
        <translation>「%1」を再生できません: %2</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>ファイルが存在しません</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>ファイルが空です</translation>
    </message>
    <message>
        <source>the file could not be decoded</source>
        <translation>ファイルをデコードできませんでした</translation>
    </message>
</context>
<context>
    <name>PlayerlistWd</name>
    <message>
        <source>PlayerlistWd</source>
        <translation>PlayerlistWd</translation>
    </message>
    <message>
        <source>Play Queue</source>
        <translation>再生キュー</translation>
    </message>
    <message>
        <source>0 songs in the playlist</source>
        <translation>プレイリストの曲: 0</translation>
    </message>
    <message>
        <source>Empty the List</source>
        <translation>リストを空にする</translation>
    </message>
</context>
<context>
    <name>PlaylistBox</name>
    <message>
        <source>PlaylistBox</source>
        <translation>PlaylistBox</translation>
    </message>
    <message>
        <source>This video is a part of a playlist. Would you like to show the whole playlist or only the clip?</source>
        <translation>この動画はプレイリストの一部です。プレイリスト全体を表示しますか？ それともこの動画だけにしますか？</translation>
    </message>
    <message>
        <source>Download Playlist</source>
        <translation>プレイリストをダウンロード</translation>
    </message>
    <message>
        <source>Download Clip</source>
        <translation>この動画のみ</translation>
    </message>
    <message>
        <source>Some links are individual videos within a playlist. Would you like to download the whole playlist or only the clip?</source>
        <translation>一部のリンクはプレイリスト内の動画です。プレイリスト全体をダウンロードしますか？ それともその動画だけにしますか？</translation>
    </message>
</context>
<context>
    <name>PlaylistWd</name>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Empty the List</source>
        <translation>リストを空にする</translation>
    </message>
    <message>
        <source>Do you really want to empty the play queue?</source>
        <translation>再生キューを空にしますか？</translation>
    </message>
    <message>
        <source>Empty</source>
        <translation>空にする</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message numerus="yes">
        <source>%n songs in the playlist</source>
        <translation>
            <numerusform>プレイリストの曲: %n</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ProgramEntry</name>
    <message>
        <source>Your library was damaged and could not be read, so Tunebrook started a new, empty one. The damaged file was kept as:
%1</source>
        <translation>ライブラリが破損していて読み込めなかったため、Tunebrook は新しい空のライブラリを作成しました。破損したファイルは次の名前で残してあります:
%1</translation>
    </message>
    <message>
        <source>Tunebrook cannot use your library (%1), so nothing will be saved until it is restarted. The file was left as it is.</source>
        <translation>Tunebrook はライブラリを使用できません（%1）。再起動するまで何も保存されません。ファイルはそのまま残してあります。</translation>
    </message>
    <message>
        <source>The disk of Tunebrook&apos;s data folder is full, so new downloads cannot be saved to your library. They are kept and saved as soon as space is freed; if Tunebrook is closed before that, they are lost.
Data folder: %1</source>
        <translation>Tunebrook のデータフォルダーがあるディスクがいっぱいのため、新しいダウンロードをライブラリに保存できません。空き容量ができ次第保存されますが、それまでに Tunebrook を閉じると失われます。
データフォルダー: %1</translation>
    </message>
    <message>
        <source>Tunebrook is still running or closing and does not respond, so it cannot be started again now. Wait a moment and try again; if this message returns, end the old Tunebrook process.</source>
        <translation>Tunebrook がまだ実行中か終了処理中で応答しないため、今は再起動できません。しばらく待ってからもう一度お試しください。このメッセージが再び表示される場合は、古い Tunebrook のプロセスを終了してください。</translation>
    </message>
</context>
<context>
    <name>ProxyFailure</name>
    <message>
        <source>Proxy %1 refused the user name or password (%2)</source>
        <translation>プロキシ %1 がユーザー名またはパスワードを拒否しました (%2)</translation>
    </message>
    <message>
        <source>Proxy %1 refused the connection (%2)</source>
        <translation>プロキシ %1 が接続を拒否しました (%2)</translation>
    </message>
    <message>
        <source>Proxy %1 cannot be reached (%2)</source>
        <translation>プロキシ %1 に接続できません (%2)</translation>
    </message>
</context>
<context>
    <name>QCefDownloadItem</name>
    <message>
        <source>Save File</source>
        <translation>ファイルを保存</translation>
    </message>
    <message>
        <source>there is no room left on the disk</source>
        <translation>ディスクの空き容量がありません</translation>
    </message>
    <message>
        <source>the file is too large for the disk</source>
        <translation>ファイルがディスクに対して大きすぎます</translation>
    </message>
    <message>
        <source>the folder cannot be written to</source>
        <translation>フォルダーに書き込めません</translation>
    </message>
    <message>
        <source>the file name is too long</source>
        <translation>ファイル名が長すぎます</translation>
    </message>
    <message>
        <source>the file was blocked</source>
        <translation>ファイルがブロックされました</translation>
    </message>
    <message>
        <source>the connection was lost</source>
        <translation>接続が切れました</translation>
    </message>
    <message>
        <source>the connection timed out</source>
        <translation>接続がタイムアウトしました</translation>
    </message>
    <message>
        <source>the server cannot be reached</source>
        <translation>サーバーに接続できません</translation>
    </message>
    <message>
        <source>the server refused it</source>
        <translation>サーバーに拒否されました</translation>
    </message>
    <message>
        <source>the server did not send it</source>
        <translation>サーバーから送信されませんでした</translation>
    </message>
    <message>
        <source>the file could not be saved</source>
        <translation>ファイルを保存できませんでした</translation>
    </message>
    <message>
        <source>the download stopped</source>
        <translation>ダウンロードが停止しました</translation>
    </message>
</context>
<context>
    <name>QCefView</name>
    <message>
        <source>The page could not be loaded.</source>
        <translation>ページを読み込めませんでした。</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>clear now&gt;</source>
        <translation>今すぐ削除&gt;</translation>
    </message>
    <message>
        <source>of cache</source>
        <translation>のキャッシュ</translation>
    </message>
</context>
<context>
    <name>QuestionDialog</name>
    <message>
        <source>Question Text?</source>
        <translation>よろしいですか？</translation>
    </message>
    <message>
        <source>No</source>
        <translation>いいえ</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>はい</translation>
    </message>
</context>
<context>
    <name>ReportAnIssue</name>
    <message>
        <source>Report an issue</source>
        <translation>問題を報告</translation>
    </message>
    <message>
        <source>If the download fails, please report the issue to us. </source>
        <translation>ダウンロードに失敗した場合は、問題をご報告ください。</translation>
    </message>
    <message>
        <source>The report will be sent to the support team</source>
        <translation>レポートはサポートチームに送信されます</translation>
    </message>
    <message>
        <source>Describe the issue in detail (max. 1,000 characters)</source>
        <translation>問題の詳細（1,000 文字以内）</translation>
    </message>
    <message>
        <source>Write down your question (Not required)</source>
        <translation>ご質問（任意）</translation>
    </message>
    <message>
        <source>Please leave your contact email address</source>
        <translation>連絡先のメールアドレスを入力してください</translation>
    </message>
    <message>
        <source>Enter your Email (Required)</source>
        <translation>メールアドレス（必須）</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>送信</translation>
    </message>
    <message>
        <source>Email can&apos;t be empty.</source>
        <translation>メールアドレスを入力してください。</translation>
    </message>
    <message>
        <source>Please enter a valid email address.</source>
        <translation>有効なメールアドレスを入力してください。</translation>
    </message>
    <message>
        <source>Network error. Please try again.</source>
        <translation>ネットワークエラーです。もう一度お試しください。</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>送信しました</translation>
    </message>
</context>
<context>
    <name>RequestLoginWd</name>
    <message>
        <source>Authorize TikTok to enable in-app search and unlock downloads</source>
        <translation>TikTok を認証すると、アプリ内で検索でき、</translation>
    </message>
    <message>
        <source>of favorites, liked videos, and private content.</source>
        <translation>お気に入り、いいねした動画、非公開のコンテンツもダウンロードできます。</translation>
    </message>
    <message>
        <source>You can only download your own Favorites.</source>
        <translation>ダウンロードできるのは自分のお気に入りだけです。</translation>
    </message>
</context>
<context>
    <name>RequestLoginWdClass</name>
    <message>
        <source>RequestLoginWd</source>
        <translation>RequestLoginWd</translation>
    </message>
    <message>
        <source>This content is private or unavailable</source>
        <translation>このコンテンツは非公開か、利用できません</translation>
    </message>
    <message>
        <source>Please authorize to unlock downloads of age-restricted</source>
        <translation>認証すると、年齢制限のある動画、後で見る、</translation>
    </message>
    <message>
        <source>videos, Watch Later, Liked videos, and other private content.</source>
        <translation>高く評価した動画などの非公開のコンテンツをダウンロードできます。</translation>
    </message>
    <message>
        <source>After logging in, please search again to access the content.</source>
        <translation>ログイン後、もう一度検索してください。</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>ログイン</translation>
    </message>
    <message>
        <source>No access to this content</source>
        <translation>このコンテンツにはアクセスできません</translation>
    </message>
    <message>
        <source>Please kindly ask the uploader to grant you access, and</source>
        <translation>アップロードした人にアクセス権を依頼すると、</translation>
    </message>
    <message>
        <source>then you can download it.</source>
        <translation>ダウンロードできるようになります。</translation>
    </message>
</context>
<context>
    <name>SearchFormatColumns</name>
    <message>
        <source>Original Audio</source>
        <translation>オリジナル音声</translation>
    </message>
</context>
<context>
    <name>SearchHome</name>
    <message>
        <source>Search by song, artist, album, and lyrics.</source>
        <translation>曲名、アーティスト、アルバム、歌詞で検索</translation>
    </message>
    <message>
        <source>Copy a music or video link, and click &quot;+ Paste URL&quot; to download.</source>
        <translation>音楽や動画のリンクをコピーし、「+ URL を貼り付け」をクリックしてダウンロード。</translation>
    </message>
    <message>
        <source>Search by username, hashtag, or any term related to the topic you are interested in.</source>
        <translation>ユーザー名、ハッシュタグ、または興味のあるトピックの言葉で検索します。</translation>
    </message>
    <message>
        <source>Copy a TikTok URL, and click &quot;+ Paste&quot; to download.</source>
        <translation>TikTok の URL をコピーし、「+ 貼り付け」をクリックしてダウンロード。</translation>
    </message>
    <message>
        <source>Search for any video you want to download.</source>
        <translation>ダウンロードしたい動画を検索</translation>
    </message>
    <message>
        <source>Copy a video or music link, and click &quot;+ Paste URL&quot; to download.</source>
        <translation>動画や音楽のリンクをコピーし、「+ URL を貼り付け」をクリックしてダウンロード。</translation>
    </message>
    <message>
        <source>Copy a video link, and click &quot;+ Paste URL&quot; to download.</source>
        <translation>動画のリンクをコピーし、「+ URL を貼り付け」をクリックしてダウンロード。</translation>
    </message>
    <message>
        <source>Search for any content you want to download.</source>
        <translation>ダウンロードしたいコンテンツを検索</translation>
    </message>
</context>
<context>
    <name>SearchInsItemDetailInfoWd</name>
    <message>
        <source>C:/Users/Administrator/AppData/Local/Tunebrook/storage/ </source>
        <translation>C:/Users/Administrator/AppData/Local/Tunebrook/storage/ </translation>
    </message>
    <message>
        <source>Change </source>
        <translation>変更 </translation>
    </message>
    <message>
        <source>Download</source>
        <translation>ダウンロード</translation>
    </message>
</context>
<context>
    <name>SearchInsListItemWd</name>
    <message>
        <source>SearchInsListItemWd</source>
        <translation>SearchInsListItemWd</translation>
    </message>
    <message>
        <source>01</source>
        <translation>01</translation>
    </message>
    <message>
        <source>00:00</source>
        <translation>00:00</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>ダウンロード</translation>
    </message>
    <message>
        <source>Failed to add.</source>
        <translation>追加できませんでした。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Change saved Folder</source>
        <translation>保存先を変更</translation>
    </message>
</context>
<context>
    <name>SearchListItemAudioWd</name>
    <message>
        <source>SearchListItemAudioWd</source>
        <translation>SearchListItemAudioWd</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>音声</translation>
    </message>
</context>
<context>
    <name>SearchListItemQualityWd</name>
    <message>
        <source>SearchListItemQualityWd</source>
        <translation>SearchListItemQualityWd</translation>
    </message>
    <message>
        <source>320k</source>
        <translation>320k</translation>
    </message>
    <message>
        <source>MP3</source>
        <translation>MP3</translation>
    </message>
    <message>
        <source>720.43M</source>
        <translation>720.43M</translation>
    </message>
</context>
<context>
    <name>SearchListItemVideoWd</name>
    <message>
        <source>SearchListItemVideoWd</source>
        <translation>SearchListItemVideoWd</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>動画</translation>
    </message>
</context>
<context>
    <name>SearchListItemWd</name>
    <message>
        <source>SearchListItemWd</source>
        <translation>SearchListItemWd</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>ダウンロード</translation>
    </message>
    <message>
        <source>The video has multiple language versions (audio tracks). Just choose your preferred one.</source>
        <translation>この動画には複数の言語の音声トラックがあります。お好みのものを選んでください。</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>最高</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>ログイン</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>再試行</translation>
    </message>
    <message>
        <source>Failed to add.</source>
        <translation>追加できませんでした。</translation>
    </message>
    <message>
        <source>Change saved Folder</source>
        <translation>保存先を変更</translation>
    </message>
    <message>
        <source>In library</source>
        <translation>ライブラリにあり</translation>
    </message>
    <message numerus="yes">
        <source>%n tracks</source>
        <translation>
            <numerusform>%n 曲</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SearchListNextWd</name>
    <message>
        <source>SearchListNextWd</source>
        <translation>SearchListNextWd</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>再試行</translation>
    </message>
</context>
<context>
    <name>SearchLoadingWd</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
</context>
<context>
    <name>SearchMusicHistoryList</name>
    <message>
        <source>Search History</source>
        <translation>検索履歴</translation>
    </message>
    <message>
        <source>Search History List</source>
        <translation>検索履歴</translation>
    </message>
</context>
<context>
    <name>SearchMusicHistoryListItem</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
</context>
<context>
    <name>SearchNoFound</name>
    <message>
        <source>SearchNoFound</source>
        <translation>SearchNoFound</translation>
    </message>
    <message>
        <source>No results found</source>
        <translation>結果が見つかりません</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Please try different keywords or &lt;span style=&quot;color: %1;&quot;&gt;contact us &amp;gt;&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;別のキーワードを試すか、&lt;span style=&quot;color: %1;&quot;&gt;お問い合わせください &amp;gt;&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>SearchNoFoundUrl</name>
    <message>
        <source>SearchNoFoundUrl</source>
        <translation>SearchNoFoundUrl</translation>
    </message>
    <message>
        <source>No results found</source>
        <translation>結果が見つかりません</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;You&apos;ve entered an invalid URL or the site is not supported. &lt;br/&gt;Please enter some words to try again or &lt;span style=&quot;color: %1;&quot;&gt;contact us &amp;gt;&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;無効な URL か、対応していないサイトです。&lt;br/&gt;別の言葉で検索し直すか、&lt;span style=&quot;color: %1;&quot;&gt;お問い合わせください &amp;gt;&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>This channel has no videos.</source>
        <translation>このチャンネルには動画がありません。</translation>
    </message>
    <message>
        <source>This user has not published any videos.</source>
        <translation>このユーザーは動画を公開していません。</translation>
    </message>
    <message>
        <source>This user&apos;s liked videos are private or empty.</source>
        <translation>このユーザーのいいねした動画は非公開か、ありません。</translation>
    </message>
    <message>
        <source>This user&apos;s favorites are empty.</source>
        <translation>このユーザーのお気に入りは空です。</translation>
    </message>
</context>
<context>
    <name>SearchPage</name>
    <message>
        <source>Selected</source>
        <translation>選択済み</translation>
    </message>
    <message>
        <source>Some videos fail to load.</source>
        <translation>一部の動画を読み込めませんでした。</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>再試行</translation>
    </message>
    <message>
        <source>Show all &gt;</source>
        <translation>すべて表示 &gt;</translation>
    </message>
    <message>
        <source>No more results</source>
        <translation>これ以上の結果はありません</translation>
    </message>
    <message>
        <source>Files are already downloaded.</source>
        <translation>ファイルはダウンロード済みです。</translation>
    </message>
    <message>
        <source>Select to download.</source>
        <translation>選択してダウンロード</translation>
    </message>
    <message>
        <source> views</source>
        <translation> 回視聴</translation>
    </message>
    <message>
        <source>Download Hashtag</source>
        <translation>すべてダウンロード</translation>
    </message>
    <message>
        <source>Download Playlist</source>
        <translation>プレイリストをダウンロード</translation>
    </message>
    <message>
        <source>Authorize TikTok to enable in-app search and unlock</source>
        <translation>TikTok を認証すると、アプリ内で検索でき、</translation>
    </message>
    <message>
        <source>of Favorites, Liked, and private videos.</source>
        <translation>お気に入り、いいね、非公開の動画もダウンロードできます。</translation>
    </message>
    <message>
        <source>Log into your TikTok Account to Search</source>
        <translation>TikTok アカウントにログインして検索</translation>
    </message>
    <message>
        <source>Download requires login to the source site.</source>
        <translation>ダウンロードには配信元サイトへのログインが必要です。</translation>
    </message>
    <message>
        <source>This content is private or unavailable</source>
        <translation>このコンテンツは非公開か、利用できません</translation>
    </message>
    <message>
        <source>Jamendo search is not set up</source>
        <translation>Jamendo の検索は設定されていません</translation>
    </message>
    <message>
        <source>It needs a Jamendo client id of your own: see the README.</source>
        <translation>ご自身の Jamendo クライアント ID が必要です。README をご覧ください。</translation>
    </message>
    <message>
        <source>Search failed</source>
        <translation>検索に失敗しました</translation>
    </message>
    <message>
        <source>The site&apos;s server failed (error %1).</source>
        <translation>サイトのサーバーでエラーが発生しました (エラー %1)。</translation>
    </message>
    <message>
        <source>The site could not be reached.</source>
        <translation>サイトに接続できませんでした。</translation>
    </message>
    <message>
        <source>%1 videos</source>
        <translation>%1 本の動画</translation>
    </message>
    <message>
        <source>%1 posts</source>
        <translation>%1 件の投稿</translation>
    </message>
    <message>
        <source>%1 photos</source>
        <translation>%1 枚の写真</translation>
    </message>
    <message>
        <source>%1 clips</source>
        <translation>%1 本のクリップ</translation>
    </message>
    <message>
        <source>Files are already being downloaded.</source>
        <translation>ファイルはすでにダウンロード中です。</translation>
    </message>
    <message>
        <source>Files are already downloaded or being downloaded.</source>
        <translation>ファイルはダウンロード済みか、ダウンロード中です。</translation>
    </message>
</context>
<context>
    <name>SearchPhotoSaver</name>
    <message>
        <source>Change saved Folder</source>
        <translation>保存先を変更</translation>
    </message>
    <message>
        <source>Please check your network connection</source>
        <translation>ネットワーク接続を確認してください</translation>
    </message>
    <message>
        <source>Download failed, please try again</source>
        <translation>ダウンロードに失敗しました。もう一度お試しください</translation>
    </message>
    <message>
        <source>Photo Added to local folder: </source>
        <translation>写真をローカルフォルダーに保存しました: </translation>
    </message>
</context>
<context>
    <name>SearchTitleWd</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>YouTube</source>
        <translation>YouTube</translation>
    </message>
    <message>
        <source>Filters</source>
        <translation>フィルター</translation>
    </message>
    <message>
        <source>Batch Download</source>
        <translation>一括ダウンロード</translation>
    </message>
</context>
<context>
    <name>SearchTitlesWd</name>
    <message>
        <source>SearchTitlesWd</source>
        <translation>SearchTitlesWd</translation>
    </message>
    <message>
        <source>Bulk Download</source>
        <translation>一括ダウンロード</translation>
    </message>
    <message>
        <source>Filters</source>
        <translation>フィルター</translation>
    </message>
    <message>
        <source>Download Playlist</source>
        <translation>プレイリストをダウンロード</translation>
    </message>
    <message>
        <source>Download Channel</source>
        <translation>すべてダウンロード</translation>
    </message>
    <message>
        <source>Download Account</source>
        <translation>すべてダウンロード</translation>
    </message>
</context>
<context>
    <name>SettingAccountPage</name>
    <message>
        <source>Account</source>
        <translation>アカウント</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>メールアドレス</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>パスワード</translation>
    </message>
</context>
<context>
    <name>SignupWindow</name>
    <message>
        <source>Parse Window</source>
        <translation>URL の解析</translation>
    </message>
    <message>
        <source>Sign Up</source>
        <translation>新規登録</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>メールアドレス</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>パスワード</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>ユーザー名</translation>
    </message>
    <message>
        <source>Sign up for Free</source>
        <translation>無料で登録</translation>
    </message>
    <message>
        <source>By signing up, you agree to our Term of Use.</source>
        <translation>登録すると、利用規約に同意したものとみなされます。</translation>
    </message>
    <message>
        <source>Already have an account? Log in &gt;</source>
        <translation>アカウントをお持ちの方はログイン &gt;</translation>
    </message>
    <message>
        <source>Sign up successfully.</source>
        <translation>登録しました。</translation>
    </message>
</context>
<context>
    <name>SourceList</name>
    <message>
        <source>YouTube</source>
        <translation>YouTube</translation>
    </message>
    <message>
        <source>YouTubeMusic</source>
        <translation>YouTubeMusic</translation>
    </message>
    <message>
        <source>Jamendo</source>
        <translation>Jamendo</translation>
    </message>
    <message>
        <source>4Shared</source>
        <translation>4Shared</translation>
    </message>
    <message>
        <source>SoundCloud</source>
        <translation>SoundCloud</translation>
    </message>
</context>
<context>
    <name>StdMessageBox</name>
    <message>
        <source>StdMessageBox</source>
        <translation>StdMessageBox</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
</context>
<context>
    <name>StopDownloadMessageBox</name>
    <message>
        <source>DeleteMessageBox</source>
        <translation>DeleteMessageBox</translation>
    </message>
    <message>
        <source>End the live stream download?</source>
        <translation>ライブ配信のダウンロードを終了しますか？</translation>
    </message>
    <message>
        <source>Don&apos;t remind me again.</source>
        <translation>今後表示しない</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>TabHeadBtnContainerWd</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Open a new tab&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;新しいタブを開く&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>TabHeaderBtnWd</name>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>All Sites</source>
        <translation>すべてのサイト</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
</context>
<context>
    <name>TabWidget</name>
    <message>
        <source>QPushButton#tabCloseBtn { border-radius: 10px; background: #00cfcfd4; }
QPushButton#tabCloseBtn:pressed { border: 1px solid #00ffffff; border-width: 1px 1px 1px 1px; }
QPushButton#tabCloseBtn:hover { background: #cfcfd4; padding-top: 1px; }
QPushButton#addButton { border-radius: 10px; }
QPushButton#addButton:pressed { border: 2px solid #00ffffff; border-width: 1px 1px 1px 1px; }
QPushButton#addButton:hover { background: #cfcfd4; }
QLabel#tabtitleLab { color: #4f4f4f; font-size: 12px; }</source>
        <translation>QPushButton#tabCloseBtn { border-radius: 10px; background: #00cfcfd4; }
QPushButton#tabCloseBtn:pressed { border: 1px solid #00ffffff; border-width: 1px 1px 1px 1px; }
QPushButton#tabCloseBtn:hover { background: #cfcfd4; padding-top: 1px; }
QPushButton#addButton { border-radius: 10px; }
QPushButton#addButton:pressed { border: 2px solid #00ffffff; border-width: 1px 1px 1px 1px; }
QPushButton#addButton:hover { background: #cfcfd4; }
QLabel#tabtitleLab { color: #4f4f4f; font-size: 12px; }</translation>
    </message>
</context>
<context>
    <name>TitleWd</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Search or Paste URL</source>
        <translation>検索または URL を貼り付け</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Paste URL&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;URL を貼り付け&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Paste URL</source>
        <translation>URL を貼り付け</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>ログイン</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Account&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;アカウント&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Help&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;ヘルプ&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Menu&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;メニュー&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Minimize&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;最小化&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333;&quot;&gt;Maximize&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333;&quot;&gt;最大化&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Close&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;閉じる&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>TranslateHelpDialog</name>
    <message>
        <source>Can you help us translate %1?</source>
        <translation>%1 の翻訳にご協力いただけませんか？</translation>
    </message>
    <message>
        <source>Send Email</source>
        <translation>メールを送信</translation>
    </message>
    <message>
        <source>Thank you for your interest in %1. It has been our goal to make our software as accessible as possible so that people who don&apos;t speak English can use it.</source>
        <translation>%1 に関心をお寄せいただきありがとうございます。英語を話さない方にも使っていただけるよう、できるだけ多くの言語への対応を目指しています。</translation>
    </message>
    <message>
        <source>It&apos;s an honor to have a community of translators that enjoy helping others to understand it. We would be happy to see %1 in your language.</source>
        <translation>翻訳者のコミュニティにご協力いただけることを光栄に思います。%1 をあなたの言語でお届けできればうれしいです。</translation>
    </message>
    <message>
        <source>How to join us?</source>
        <translation>参加方法</translation>
    </message>
    <message>
        <source>1. Send an email to our support team for the UI copywriting.
2. Translate and send it back to us.</source>
        <translation>1. サポートチームにメールで画面の文言を依頼します。
2. 翻訳して返送してください。</translation>
    </message>
</context>
<context>
    <name>UcNormalLicense</name>
    <message>
        <source>User</source>
        <translation>ユーザー</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>email@email</source>
        <translation>email@email</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>パスワードを変更</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>ログアウト</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>アカウント</translation>
    </message>
</context>
<context>
    <name>Upgrade</name>
    <message>
        <source>You&apos;re on the latest version %1</source>
        <translation>最新バージョン %1 をお使いです</translation>
    </message>
</context>
<context>
    <name>Upgrade10Dlg</name>
    <message>
        <source>Update</source>
        <translation>アップデート</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>アップデートがあります</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;b&gt;Release Notes:&lt;/b&gt;&lt;/p&gt;&lt;p&gt;&lt;b&gt;1. &lt;/b&gt;&lt;/p&gt;&lt;p&gt;&lt;b&gt;2.&lt;/b&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;b&gt;リリースノート:&lt;/b&gt;&lt;/p&gt;&lt;p&gt;&lt;b&gt;1. &lt;/b&gt;&lt;/p&gt;&lt;p&gt;&lt;b&gt;2.&lt;/b&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>後で</translation>
    </message>
    <message>
        <source>A new version %1 is available. Would you like to update now?</source>
        <translation>新しいバージョン %1 が利用できます。今すぐアップデートしますか？</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;font-family:&apos;Poppins&apos;; font-size:14px;&quot;&gt;A new version 10.0.0 is available. Would you like to update now?&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;font-family:&apos;Poppins&apos;; font-size:14px;&quot;&gt;新しいバージョン 10.0.0 が利用できます。今すぐアップデートしますか？&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>UpgradeChecking</name>
    <message>
        <source>Check for Updates</source>
        <translation>アップデートを確認</translation>
    </message>
    <message>
        <source>Checking for updates...</source>
        <translation>アップデートを確認中...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>UpgradeFailed10Dlg</name>
    <message>
        <source>Update</source>
        <translation>アップデート</translation>
    </message>
    <message>
        <source>Update check failed</source>
        <translation>アップデートの確認に失敗</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Click here to download &gt;</source>
        <translation>ここからダウンロード &gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;font-family:&apos;Poppins&apos;; font-size:14px;&quot;&gt;Please try again, or you can manually download updates from our website.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;font-family:&apos;Poppins&apos;; font-size:14px;&quot;&gt;もう一度お試しいただくか、Web サイトから手動でダウンロードしてください。&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>UpgradeForce10Dlg</name>
    <message>
        <source>Upgrade Dialog</source>
        <translation>アップデート</translation>
    </message>
    <message>
        <source>Update Required</source>
        <translation>アップデートが必要です</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;b&gt;Release Notes:&lt;/b&gt;&lt;/p&gt;&lt;p&gt;&lt;b&gt;1. &lt;/b&gt;&lt;/p&gt;&lt;p&gt;&lt;b&gt;2.&lt;/b&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;b&gt;リリースノート:&lt;/b&gt;&lt;/p&gt;&lt;p&gt;&lt;b&gt;1. &lt;/b&gt;&lt;/p&gt;&lt;p&gt;&lt;b&gt;2.&lt;/b&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>アップデート</translation>
    </message>
    <message>
        <source>Exit will close %1 and stop update. 
Are you sure you want to exit?</source>
        <translation>終了すると %1 が閉じ、アップデートは中止されます。
終了しますか？</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>No</source>
        <translation>いいえ</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;font-family:&apos;Poppins&apos;; font-size:14px;&quot;&gt;You are using an outdated version. Please update now to continue. It only takes a few moments.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;font-family:&apos;Poppins&apos;; font-size:14px;&quot;&gt;古いバージョンをお使いです。続けるには今すぐアップデートしてください。すぐに終わります。&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>UpgradeLatestVersion</name>
    <message>
        <source>Update Completed</source>
        <translation>アップデート完了</translation>
    </message>
    <message>
        <source>You&apos;re up to date!</source>
        <translation>最新の状態です</translation>
    </message>
    <message>
        <source>You&apos;re on the latest version 10.0.1</source>
        <translation>最新バージョン 10.0.1 をお使いです</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>You&apos;re on the latest version %1</source>
        <translation>最新バージョン %1 をお使いです</translation>
    </message>
</context>
<context>
    <name>UpgradeProgress10Dlg</name>
    <message>
        <source>Update</source>
        <translation>アップデート</translation>
    </message>
</context>
<context>
    <name>UpgradeProgressForce10Dlg</name>
    <message>
        <source>Upgrade Dialog</source>
        <translation>アップデート</translation>
    </message>
</context>
<context>
    <name>UpgradeProgressForm</name>
    <message>
        <source>Downloading Updates</source>
        <translation>アップデートをダウンロード中</translation>
    </message>
    <message>
        <source>Click here to download &gt;</source>
        <translation>ここからダウンロード &gt;</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>失敗</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>再試行</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;font-family:&apos;Poppins&apos;; font-size:14px;&quot;&gt;Available updates will be downloaded and installed automatically, or you can manually download updates from our website.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;font-family:&apos;Poppins&apos;; font-size:14px;&quot;&gt;アップデートは自動的にダウンロードされ、インストールされます。Web サイトから手動でダウンロードすることもできます。&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>UpgradeProgressPanel</name>
    <message>
        <source>Run in Background</source>
        <translation>バックグラウンドで実行</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>再試行</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>インストール</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Update Installed</source>
        <translation>インストール完了</translation>
    </message>
    <message>
        <source>The new version is installed. It starts the next time you open the program.</source>
        <translation>新しいバージョンをインストールしました。次回の起動時から使われます。</translation>
    </message>
    <message>
        <source>Ready to Install</source>
        <translation>インストール準備完了</translation>
    </message>
    <message>
        <source>The update package is in the folder that has just opened. Install it with your package manager.</source>
        <translation>開いたフォルダーにアップデートのパッケージがあります。パッケージマネージャーでインストールしてください。</translation>
    </message>
    <message>
        <source>Install Failed</source>
        <translation>インストール失敗</translation>
    </message>
    <message>
        <source>The package manager could not be started.</source>
        <translation>パッケージマネージャーを起動できませんでした。</translation>
    </message>
    <message>
        <source>Install Cancelled</source>
        <translation>インストールを中止しました</translation>
    </message>
    <message>
        <source>The authorisation to install the update was refused.</source>
        <translation>アップデートのインストールが許可されませんでした。</translation>
    </message>
    <message>
        <source>The package manager stopped with error %1.</source>
        <translation>パッケージマネージャーがエラー %1 で停止しました。</translation>
    </message>
    <message>
        <source>Downloading Updates</source>
        <translation>アップデートをダウンロード中</translation>
    </message>
    <message>
        <source>The downloaded update did not match the published one and was deleted. Please try again, or download the update from our website.</source>
        <translation>ダウンロードしたアップデートが公開版と一致しなかったため、削除しました。もう一度お試しいただくか、Web サイトからダウンロードしてください。</translation>
    </message>
</context>
<context>
    <name>VideoMoreWd</name>
    <message>
        <source>Play Video</source>
        <translation>動画を再生</translation>
    </message>
    <message>
        <source>Open file Location</source>
        <translation>保存先を開く</translation>
    </message>
    <message>
        <source>View source link</source>
        <translation>元のリンクを表示</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
</context>
<context>
    <name>VideoOperateWd</name>
    <message>
        <source>Play</source>
        <translation>再生</translation>
    </message>
    <message>
        <source>More operations</source>
        <translation>その他の操作</translation>
    </message>
</context>
<context>
    <name>VimeoPwdDialog</name>
    <message>
        <source>Vimeo Password</source>
        <translation>Vimeo のパスワード</translation>
    </message>
    <message>
        <source>Enter password</source>
        <translation>パスワードを入力</translation>
    </message>
    <message>
        <source>The password you entered is incorrect. Please try again.</source>
        <translation>パスワードが正しくありません。もう一度お試しください。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Please enter a password.</source>
        <translation>パスワードを入力してください。</translation>
    </message>
    <message>
        <source>Password is required to access private videos. The password is only used to request an access token.</source>
        <translation>非公開の動画にアクセスするにはパスワードが必要です。パスワードはアクセストークンの取得にのみ使われます。</translation>
    </message>
</context>
<context>
    <name>VolumeWd</name>
    <message>
        <source>Unmute</source>
        <translation>ミュート解除</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>ミュート</translation>
    </message>
</context>
<context>
    <name>WebPageMessages</name>
    <message>
        <source>Save File</source>
        <translation>ファイルを保存</translation>
    </message>
    <message>
        <source>Change file location</source>
        <translation>保存先を変更</translation>
    </message>
</context>
<context>
    <name>WebParseWd</name>
    <message>
        <source>WebParseWd</source>
        <translation>WebParseWd</translation>
    </message>
    <message>
        <source>00:00</source>
        <translation>00:00</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>104M views - 2 years ago</source>
        <translation>1億400万回視聴 - 2 年前</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>読み込み中...</translation>
    </message>
    <message>
        <source>Sign in to the site in the tab that opened, or try again.</source>
        <translation>開いたタブでサイトにログインするか、もう一度お試しください。</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>再試行</translation>
    </message>
    <message>
        <source>Parsing failed</source>
        <translation>解析に失敗しました</translation>
    </message>
    <message>
        <source>Please try again later.</source>
        <translation>しばらくしてからもう一度お試しください。</translation>
    </message>
    <message>
        <source>Subtitles/Lyrics</source>
        <translation>字幕/歌詞</translation>
    </message>
    <message>
        <source>Audio Track</source>
        <translation>音声トラック</translation>
    </message>
    <message>
        <source>Change </source>
        <translation>変更 </translation>
    </message>
    <message>
        <source>Download</source>
        <translation>ダウンロード</translation>
    </message>
    <message>
        <source> views</source>
        <translation> 回視聴</translation>
    </message>
    <message>
        <source>None</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>Original Audio</source>
        <translation>オリジナル音声</translation>
    </message>
    <message>
        <source>Change saved Folder</source>
        <translation>保存先を変更</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>変更</translation>
    </message>
    <message>
        <source>Open the site in Browse</source>
        <translation>ブラウズでサイトを開く</translation>
    </message>
    <message>
        <source>Sign-in needed</source>
        <translation>ログインが必要です</translation>
    </message>
    <message>
        <source>This page is for signed-in members: sign in to the site, then retry.</source>
        <translation>このページはログインしたメンバー専用です。サイトにログインしてから再試行してください。</translation>
    </message>
    <message>
        <source>No media here</source>
        <translation>メディアがありません</translation>
    </message>
    <message>
        <source>This link is not media. Open a page that plays the video or audio, then retry.</source>
        <translation>このリンクはメディアではありません。動画や音声を再生するページを開いてから、もう一度お試しください。</translation>
    </message>
</context>
<context>
    <name>checkupdatedlg</name>
    <message>
        <source>check update</source>
        <translation>アップデートを確認</translation>
    </message>
    <message>
        <source>Checking for Updates ...</source>
        <translation>アップデートを確認中...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>You&apos;re up to date!</source>
        <translation>最新の状態です</translation>
    </message>
</context>
<context>
    <name>downloadSettingFrame</name>
    <message>
        <source>One-Click Download</source>
        <translation>ワンクリックダウンロード</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>形式</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>品質</translation>
    </message>
    <message>
        <source>Some videos might not have the quality you choose. In this case, the videos will be downloaded in the closest quality to your set.</source>
        <translation>選択した品質がない動画は、最も近い品質でダウンロードされます。</translation>
    </message>
    <message>
        <source>Subtitles/Lyrics</source>
        <translation>字幕/歌詞</translation>
    </message>
    <message>
        <source>Choose a subtitle language to download (if available).</source>
        <translation>ダウンロードする字幕の言語を選びます（ある場合）。</translation>
    </message>
    <message>
        <source>Audio Track</source>
        <translation>音声トラック</translation>
    </message>
    <message>
        <source>Choose an audio language to download (if available).</source>
        <translation>ダウンロードする音声の言語を選びます（ある場合）。</translation>
    </message>
    <message>
        <source>Max download tasks</source>
        <translation>最大同時ダウンロード数</translation>
    </message>
    <message>
        <source>For YouTube download: High intensity can improve speed but may lead to a temporary IP block.</source>
        <translation>YouTube のダウンロード: 同時数を増やすと速くなりますが、IP アドレスが一時的にブロックされることがあります。</translation>
    </message>
    <message>
        <source>Skip duplicates in playlists and search results</source>
        <translation>プレイリストと検索結果の重複をスキップ</translation>
    </message>
    <message>
        <source>Skip downloaded files during bulk download</source>
        <translation>一括ダウンロードでダウンロード済みのファイルをスキップ</translation>
    </message>
    <message>
        <source>Resume interrupted downloads when the app starts</source>
        <translation>起動時に中断したダウンロードを再開</translation>
    </message>
    <message>
        <source>Output Folder</source>
        <translation>保存先フォルダー</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>変更</translation>
    </message>
    <message>
        <source>Download Lyric</source>
        <translation>歌詞をダウンロード</translation>
    </message>
    <message>
        <source>Save lyrics as local files</source>
        <translation>歌詞をファイルとして保存</translation>
    </message>
    <message>
        <source>Save Lyrics to ID3 Tags (USLT formats)</source>
        <translation>歌詞を ID3 タグに保存（USLT 形式）</translation>
    </message>
</context>
<context>
    <name>downloaded_main_wd</name>
    <message>
        <source>downloaded_widget</source>
        <translation>downloaded_widget</translation>
    </message>
</context>
<context>
    <name>filterItemBtnClass</name>
    <message>
        <source>filterItemBtn</source>
        <translation>filterItemBtn</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
</context>
<context>
    <name>filterWdClass</name>
    <message>
        <source>filterWd</source>
        <translation>filterWd</translation>
    </message>
    <message>
        <source>Features</source>
        <translation>特徴</translation>
    </message>
    <message>
        <source>Upload Date</source>
        <translation>アップロード日</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>長さ</translation>
    </message>
</context>
<context>
    <name>generalSettingFrame</name>
    <message>
        <source>Download Location</source>
        <translation>保存先</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>変更</translation>
    </message>
    <message>
        <source>Clear Cache</source>
        <translation>キャッシュを削除</translation>
    </message>
    <message>
        <source>Save disk space without deleting the downloaded files.</source>
        <translation>ダウンロードしたファイルを削除せずにディスク容量を空けます。</translation>
    </message>
    <message>
        <source>94.00 MB of cache, clear now&gt;</source>
        <translation>94.00 MB のキャッシュ、今すぐ削除&gt;</translation>
    </message>
    <message>
        <source>Program runs on startup</source>
        <translation>ログイン時に起動</translation>
    </message>
    <message>
        <source>Hide adult websites within the program</source>
        <translation>アダルトサイトを表示しない</translation>
    </message>
</context>
<context>
    <name>image_buttonClass</name>
    <message>
        <source>image_button</source>
        <translation>image_button</translation>
    </message>
    <message>
        <source>123</source>
        <translation>123</translation>
    </message>
</context>
<context>
    <name>mutaform_menuClass</name>
    <message>
        <source>mutaform_menu</source>
        <translation>mutaform_menu</translation>
    </message>
    <message>
        <source>Add to Converter</source>
        <translation>変換ツールに追加</translation>
    </message>
    <message>
        <source>Add to Compressor</source>
        <translation>圧縮ツールに追加</translation>
    </message>
    <message>
        <source>Add to Trimmer</source>
        <translation>トリミングに追加</translation>
    </message>
    <message>
        <source>Add to Merger</source>
        <translation>結合ツールに追加</translation>
    </message>
</context>
<context>
    <name>notification_stttingClass</name>
    <message>
        <source>When close the panel</source>
        <translation>ウィンドウを閉じるとき</translation>
    </message>
    <message>
        <source>Notification</source>
        <translation>通知</translation>
    </message>
    <message>
        <source>Show notification when download is finished</source>
        <translation>ダウンロード完了時に通知する</translation>
    </message>
    <message>
        <source>Minimize to system tray when application is closed</source>
        <translation>閉じるときはシステムトレイに最小化</translation>
    </message>
    <message>
        <source>Display all adult content</source>
        <translation>アダルトコンテンツをすべて表示</translation>
    </message>
</context>
<context>
    <name>parseWindow</name>
    <message>
        <source>Parse Window</source>
        <translation>URL の解析</translation>
    </message>
    <message>
        <source>Downloader</source>
        <translation>ダウンローダー</translation>
    </message>
    <message>
        <source>Paste video URL here.</source>
        <translation>動画の URL をここに貼り付け</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>形式</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>品質</translation>
    </message>
    <message>
        <source>Advanced Setting</source>
        <translation>詳細設定</translation>
    </message>
    <message>
        <source>Download subtitles if available</source>
        <translation>字幕があればダウンロード</translation>
    </message>
    <message>
        <source>Hide thumbnails of adult videos when search &amp;&amp; downloading</source>
        <translation>検索・ダウンロード時にアダルト動画のサムネイルを隠す</translation>
    </message>
    <message>
        <source>File Location: </source>
        <translation>保存先: </translation>
    </message>
    <message>
        <source>Change</source>
        <translation>変更</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>ダウンロード</translation>
    </message>
</context>
<context>
    <name>parse_url_guidClass</name>
    <message>
        <source>parse_url_guid</source>
        <translation>parse_url_guid</translation>
    </message>
    <message>
        <source>Click to paste URL(s)</source>
        <translation>クリックして URL を貼り付け</translation>
    </message>
</context>
<context>
    <name>repair_dialog</name>
    <message>
        <source>Please describe your problem and attach the screenshot, so we can help you solve the problem.</source>
        <translation>問題の内容を記入し、スクリーンショットを添付してください。解決のお手伝いをいたします。</translation>
    </message>
    <message>
        <source>fixing youtube downloads</source>
        <translation>YouTube のダウンロードを修復中</translation>
    </message>
    <message>
        <source>YouTube downloads are temporarily unavailable due to recent changes on the YouTube platform.
We&apos;re urgently updating our system to restore this feature ASAP. Thanks for your patience.</source>
        <translation>YouTube 側の最近の変更により、YouTube のダウンロードを一時的にご利用いただけません。
早急に復旧できるよう対応中です。しばらくお待ちください。</translation>
    </message>
    <message>
        <source>Got It</source>
        <translation>了解</translation>
    </message>
</context>
<context>
    <name>searchItemDetailInfo</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>読み込み中...</translation>
    </message>
    <message>
        <source>Parsing failed</source>
        <translation>解析に失敗しました</translation>
    </message>
    <message>
        <source>Please log in to your YouTube account and try again.</source>
        <translation>YouTube アカウントにログインして、もう一度お試しください。</translation>
    </message>
    <message>
        <source>Please try again later.</source>
        <translation>しばらくしてからもう一度お試しください。</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>再試行</translation>
    </message>
    <message>
        <source>Subtitles/Lyrics</source>
        <translation>字幕/歌詞</translation>
    </message>
    <message>
        <source>Audio Track</source>
        <translation>音声トラック</translation>
    </message>
    <message>
        <source>C:/Users/Administrator/AppData/Local/Tunebrook/storage/ </source>
        <translation>C:/Users/Administrator/AppData/Local/Tunebrook/storage/ </translation>
    </message>
    <message>
        <source>Change </source>
        <translation>変更 </translation>
    </message>
    <message>
        <source>Download</source>
        <translation>ダウンロード</translation>
    </message>
</context>
<context>
    <name>settingFrame</name>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Custom Save</source>
        <translation>カスタム保存</translation>
    </message>
    <message>
        <source>General</source>
        <translation>一般</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>ダウンロード</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>アカウント</translation>
    </message>
    <message>
        <source>Genres</source>
        <translation>ジャンル</translation>
    </message>
    <message>
        <source>Notification</source>
        <translation>通知</translation>
    </message>
</context>
</TS>
