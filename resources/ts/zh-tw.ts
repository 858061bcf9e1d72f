<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Version:</source>
        <translation>版本：</translation>
    </message>
    <message>
        <source>Updated: </source>
        <translation>更新日期：</translation>
    </message>
    <message>
        <source>Check for Updates &gt;</source>
        <translation>檢查更新 &gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;font-size:14px;&quot;&gt;%1 is available on Windows, macOS. &lt;/span&gt;&lt;span style=&quot;font-size:14px; color: %2; &quot;&gt;Learn More &amp;gt;&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;font-size:14px;&quot;&gt;%1 支援 Windows、macOS。&lt;/span&gt;&lt;span style=&quot;font-size:14px; color: %2; &quot;&gt;了解更多 &amp;gt;&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;font-size:14px;font-family: &apos;Poppins&apos;, &apos;Microsoft YaHei&apos;;&quot;&gt;%2 is available on Windows, macOS and Android. &lt;/span&gt;&lt;span style=&quot;font-size:14px;                                 color:%1;font-family: &apos;Poppins&apos;, &apos;Microsoft YaHei&apos;;&quot;&gt;Learn More &amp;gt;&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;font-size:14px;font-family: &apos;Poppins&apos;, &apos;Microsoft YaHei&apos;;&quot;&gt;%2 支援 Windows、macOS 和 Android。&lt;/span&gt;&lt;span style=&quot;font-size:14px;                                 color:%1;font-family: &apos;Poppins&apos;, &apos;Microsoft YaHei&apos;;&quot;&gt;了解更多 &amp;gt;&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>AccountDialog</name>
    <message>
        <source>No answer came from the server, but the change may have been made. Please check your account before trying again.</source>
        <translation>伺服器沒有回應，但變更可能已經生效。請先檢查你的帳戶，再重試。</translation>
    </message>
</context>
<context>
    <name>ActivateAccountWindow</name>
    <message>
        <source>Set Password</source>
        <translation>設定密碼</translation>
    </message>
    <message>
        <source>Your account does not have a password yet.</source>
        <translation>你的帳戶還沒有密碼。</translation>
    </message>
    <message>
        <source>Please set one to log in on other devices.</source>
        <translation>請設定密碼，以便在其他裝置上登入。</translation>
    </message>
</context>
<context>
    <name>AutoCloseFailedBox</name>
    <message>
        <source>Message</source>
        <translation>訊息</translation>
    </message>
    <message>
        <source>Share link copied.</source>
        <translation>已複製分享連結。</translation>
    </message>
</context>
<context>
    <name>AutoCloseFloatTip</name>
    <message>
        <source>Message</source>
        <translation>訊息</translation>
    </message>
    <message>
        <source>Click here to select multiple items you want to download.</source>
        <translation>按一下這裡可選取多個要下載的項目。</translation>
    </message>
    <message>
        <source>Select to download</source>
        <translation>選取後下載</translation>
    </message>
    <message>
        <source>Learn how to download directly with the web browser.</source>
        <translation>了解如何直接用網頁瀏覽器下載。</translation>
    </message>
    <message>
        <source>Download Hi-Res audio or HD video here.</source>
        <translation>在這裡下載 Hi-Res 音訊或 HD 影片。</translation>
    </message>
</context>
<context>
    <name>AutoCloseMessageBox</name>
    <message>
        <source>Message</source>
        <translation>訊息</translation>
    </message>
    <message>
        <source>Share link copied.</source>
        <translation>已複製分享連結。</translation>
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
        <translation>1.04 億次觀看 - 2 年前</translation>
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
        <translation>1.04 億次觀看 - 2 年前</translation>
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
        <translation>已選取</translation>
    </message>
</context>
<context>
    <name>BatchPage</name>
    <message>
        <source> views - </source>
        <translation> 次觀看 - </translation>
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
        <translation>格式</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>品質</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>File Location:</source>
        <translation>儲存位置：</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>變更</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>下載</translation>
    </message>
    <message>
        <source>Skip downloaded</source>
        <translation>略過已下載</translation>
    </message>
    <message>
        <source>Change saved Folder</source>
        <translation>變更儲存資料夾</translation>
    </message>
</context>
<context>
    <name>CefBrowserWidget</name>
    <message>
        <source>At most %1 tabs can be open: close one to open another.</source>
        <translation>最多可開啟 %1 個分頁：請先關閉一個再開啟新的。</translation>
    </message>
    <message>
        <source>Pop-up blocked</source>
        <translation>已封鎖彈出式視窗</translation>
    </message>
    <message>
        <source>A page is not answering, and the other pages wait for it. End the page?</source>
        <translation>有一個頁面沒有回應，其他頁面都在等待它。要結束該頁面嗎？</translation>
    </message>
    <message>
        <source>The page &quot;%1&quot; is not answering, and the other pages wait for it. End the page?</source>
        <translation>頁面「%1」沒有回應，其他頁面都在等待它。要結束該頁面嗎？</translation>
    </message>
    <message>
        <source>End the page</source>
        <translation>結束頁面</translation>
    </message>
    <message>
        <source>Wait</source>
        <translation>等待</translation>
    </message>
</context>
<context>
    <name>ChangeDefaultPasswordWindow</name>
    <message>
        <source>Change Default Password</source>
        <translation>變更預設密碼</translation>
    </message>
    <message>
        <source>You are currently logged in with the default password.</source>
        <translation>你目前使用預設密碼登入。</translation>
    </message>
    <message>
        <source>Please change it to keep your account safe.</source>
        <translation>請變更密碼以確保帳戶安全。</translation>
    </message>
    <message>
        <source>New Password</source>
        <translation>新密碼</translation>
    </message>
    <message>
        <source>Password must be 6-18 characters</source>
        <translation>密碼須為 6-18 個字元</translation>
    </message>
    <message>
        <source>Confirm New Password</source>
        <translation>確認新密碼</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>送出</translation>
    </message>
    <message>
        <source>Changed successfully.</source>
        <translation>變更成功。</translation>
    </message>
</context>
<context>
    <name>ChangeEmailWindow</name>
    <message>
        <source>Change email address</source>
        <translation>變更電子郵件地址</translation>
    </message>
    <message>
        <source>You can only change your email address once a 
month. Password is required for verification.</source>
        <translation>電子郵件地址每月只能變更一次，
需要輸入密碼驗證。</translation>
    </message>
    <message>
        <source>Current email</source>
        <translation>目前的電子郵件</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>電子郵件</translation>
    </message>
    <message>
        <source>New email</source>
        <translation>新的電子郵件</translation>
    </message>
    <message>
        <source>Current password</source>
        <translation>目前的密碼</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>送出</translation>
    </message>
    <message>
        <source>Your email has been changed.</source>
        <translation>你的電子郵件已變更。</translation>
    </message>
</context>
<context>
    <name>ChangePasswordWindow</name>
    <message>
        <source>Change password</source>
        <translation>變更密碼</translation>
    </message>
    <message>
        <source>Current password</source>
        <translation>目前的密碼</translation>
    </message>
    <message>
        <source>Enter your current password</source>
        <translation>輸入目前的密碼</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>新密碼</translation>
    </message>
    <message>
        <source>Use 6 or more characters</source>
        <translation>至少 6 個字元</translation>
    </message>
    <message>
        <source>Confirm new password</source>
        <translation>確認新密碼</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>送出</translation>
    </message>
    <message>
        <source>Your password has been changed.</source>
        <translation>你的密碼已變更。</translation>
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
        <translation>清除瀏覽資料</translation>
    </message>
    <message>
        <source>Removes the pages and pictures the built-in browser keeps to load sites faster, and its history of visited links.</source>
        <translation>清除內建瀏覽器為加快網站載入而保存的網頁和圖片，以及造訪過的連結記錄。</translation>
    </message>
    <message>
        <source>Also remove cookies and site data (signs you out of most sites)</source>
        <translation>同時清除 Cookie 和網站資料（會登出大多數網站）</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
</context>
<context>
    <name>CloseTipDialog</name>
    <message>
        <source>Minimize to system tray</source>
        <translation>最小化到系統匣</translation>
    </message>
    <message>
        <source>Close application</source>
        <translation>結束程式</translation>
    </message>
    <message>
        <source>Don&apos;t show this again</source>
        <translation>不再顯示</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Exit Reminder</source>
        <translation>結束提醒</translation>
    </message>
    <message>
        <source>Close Tip Dialog</source>
        <translation>結束提醒</translation>
    </message>
    <message>
        <source>You want to:</source>
        <translation>關閉視窗時：</translation>
    </message>
</context>
<context>
    <name>DeleteMessageBox</name>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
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
        <translation>沒有程式能開啟「%1」</translation>
    </message>
    <message>
        <source>No program could open the folder &quot;%1&quot;</source>
        <translation>沒有程式能開啟資料夾「%1」</translation>
    </message>
</context>
<context>
    <name>DiskFullDialog</name>
    <message>
        <source>Disk Full Dialog</source>
        <translation>磁碟空間不足</translation>
    </message>
    <message>
        <source>Insufficient disk space. Continuing may cause a crash or download failure. Do you want to change the download path?</source>
        <translation>磁碟空間不足。繼續可能導致程式當機或下載失敗。要變更下載路徑嗎？</translation>
    </message>
    <message>
        <source>Don&apos;t show this again</source>
        <translation>不再顯示</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>The disk of Tunebrook&apos;s data folder, where unfinished downloads are kept, is full:
%1
Free some space there, then retry the downloads.</source>
        <translation>Tunebrook 資料夾（存放未完成的下載）所在的磁碟已滿：
%1
請在那裡釋放空間，然後重試下載。</translation>
    </message>
</context>
<context>
    <name>DownloadCompleteTips</name>
    <message>
        <source>Download complete</source>
        <translation>下載完成</translation>
    </message>
    <message>
        <source>File download completed.</source>
        <translation>檔案下載已完成。</translation>
    </message>
    <message>
        <source>Click to check &gt;</source>
        <translation>按一下查看 &gt;</translation>
    </message>
</context>
<context>
    <name>DownloadManager</name>
    <message>
        <source>%1 downloaded.</source>
        <translation>%1 已下載。</translation>
    </message>
    <message>
        <source>Show in folder</source>
        <translation>在資料夾中顯示</translation>
    </message>
    <message>
        <source>Downloading %1: %2 %</source>
        <translation>正在下載 %1：%2 %</translation>
    </message>
    <message>
        <source>Downloading %1: %2</source>
        <translation>正在下載 %1：%2</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>%1 was not downloaded: %2.</source>
        <translation>%1 未下載：%2。</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>重試</translation>
    </message>
</context>
<context>
    <name>DownloadSetting</name>
    <message>
        <source>Best Quality</source>
        <translation>最佳品質</translation>
    </message>
    <message>
        <source>1 Task</source>
        <translation>1 個任務</translation>
    </message>
    <message>
        <source>%1 Tasks</source>
        <translation>%1 個任務</translation>
    </message>
    <message>
        <source>High intensity might increase overall download performance but it may also lead to temporary IP address ban by YouTube.</source>
        <translation>提高同時下載數可能提升整體下載速度，但也可能導致 IP 位址遭 YouTube 暫時封鎖。</translation>
    </message>
    <message>
        <source>Select Save Location</source>
        <translation>選擇儲存位置</translation>
    </message>
    <message>
        <source>This folder cannot be written to. Please choose another one.</source>
        <translation>無法寫入此資料夾，請選擇其他資料夾。</translation>
    </message>
</context>
<context>
    <name>DownloadWarningWd</name>
    <message>
        <source>For YouTube download: Downloading too many videos in a short time may result in a temporary IP block by YouTube. We recommend limiting your total downloads(e.g., under 500 per day) and reducing the maximum number of Max download tasks(e.g., 3 or fewer).</source>
        <translation>YouTube 下載提示：短時間內下載過多影片可能導致 IP 遭 YouTube 暫時封鎖。建議限制每日下載總數（例如 500 個以內），並降低最大同時下載數（例如 3 個以下）。</translation>
    </message>
</context>
<context>
    <name>DownloadedMainWd</name>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>音樂</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>影片</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>圖片</translation>
    </message>
</context>
<context>
    <name>DownloadedMenu</name>
    <message>
        <source>Downloaded Menu</source>
        <translation>已下載選單</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>播放</translation>
    </message>
    <message>
        <source>Add to Playlist</source>
        <translation>加入播放清單</translation>
    </message>
    <message>
        <source>Open File Location</source>
        <translation>開啟檔案位置</translation>
    </message>
    <message>
        <source>Open Link in Browse</source>
        <translation>在瀏覽器中開啟連結</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>複製連結</translation>
    </message>
    <message>
        <source>Auto-Fix MP3 Tags↗</source>
        <translation>自動修正 MP3 標籤↗</translation>
    </message>
    <message>
        <source>Find Song Lyrics↗</source>
        <translation>尋找歌詞↗</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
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
        <translation>狀態</translation>
    </message>
    <message>
        <source>File does not exist</source>
        <translation>檔案不存在</translation>
    </message>
    <message>
        <source>Open File Location</source>
        <translation>開啟檔案位置</translation>
    </message>
    <message>
        <source>More</source>
        <translation>更多</translation>
    </message>
    <message>
        <source>No lyrics</source>
        <translation>無歌詞</translation>
    </message>
    <message>
        <source>No subtitles</source>
        <translation>無字幕</translation>
    </message>
    <message>
        <source>The lyrics could not be downloaded with this song.</source>
        <translation>無法隨這首歌曲下載歌詞。</translation>
    </message>
    <message>
        <source>The subtitles could not be downloaded with this video.</source>
        <translation>無法隨此影片下載字幕。</translation>
    </message>
</context>
<context>
    <name>DownloadingMenu</name>
    <message>
        <source>Downloading Menu</source>
        <translation>下載中選單</translation>
    </message>
    <message>
        <source>End Download</source>
        <translation>結束下載</translation>
    </message>
    <message>
        <source>Open Link in Browse</source>
        <translation>在瀏覽器中開啟連結</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>複製連結</translation>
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
        <translation>結束下載</translation>
    </message>
    <message>
        <source>Open link in Browser</source>
        <translation>在瀏覽器中開啟連結</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>複製連結</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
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
        <translation>直播</translation>
    </message>
    <message>
        <source>status</source>
        <translation>狀態</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>登入</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>已暫停</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>End Download</source>
        <translation>結束下載</translation>
    </message>
    <message>
        <source>Waiting in queue</source>
        <translation>排隊中</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>暫停</translation>
    </message>
    <message>
        <source>Converting music</source>
        <translation>正在轉換音樂</translation>
    </message>
    <message>
        <source>Mergeing video</source>
        <translation>正在合併影片</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>下載</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>Download requires login to the source site.</source>
        <translation>需要登入來源網站才能下載。</translation>
    </message>
    <message>
        <source>This is a private video.</source>
        <translation>這是私人影片。</translation>
    </message>
    <message>
        <source>No access to this content.</source>
        <translation>無權存取此內容。</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>錯誤：%1</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>重試</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>回報</translation>
    </message>
    <message>
        <source>Not enough disk space</source>
        <translation>磁碟空間不足</translation>
    </message>
    <message>
        <source>Sign-in needed (%1)</source>
        <translation>需要登入 (%1)</translation>
    </message>
    <message>
        <source>Open the site in Browse</source>
        <translation>在瀏覽中開啟網站</translation>
    </message>
    <message>
        <source>Chosen audio language not offered: original audio</source>
        <translation>無所選語言：原始音訊</translation>
    </message>
    <message>
        <source>The stream has no audio in the language you chose, so its original audio is downloaded.</source>
        <translation>此串流沒有所選語言的音訊，因此下載其原始音訊。</translation>
    </message>
    <message>
        <source>Certificate Not Trusted</source>
        <translation>憑證不受信任</translation>
    </message>
    <message>
        <source>The server sent something that is not this media</source>
        <translation>伺服器傳送的內容不是此媒體</translation>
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
        <translation>下載中(</translation>
    </message>
    <message>
        <source>Max download tasks:</source>
        <translation>最大同時下載數：</translation>
    </message>
    <message>
        <source>Start All</source>
        <translation>全部開始</translation>
    </message>
    <message>
        <source>Pause All</source>
        <translation>全部暫停</translation>
    </message>
    <message>
        <source>Boost Speed</source>
        <translation>加速</translation>
    </message>
    <message>
        <source>Waiting in queue</source>
        <translation>排隊中</translation>
    </message>
    <message>
        <source>Converting music ...</source>
        <translation>正在轉換音樂...</translation>
    </message>
    <message>
        <source>Merging video ...</source>
        <translation>正在合併影片...</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>已暫停</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Do you really want to delete the list?</source>
        <translation>確定要刪除清單嗎？</translation>
    </message>
    <message>
        <source>1 Task</source>
        <translation>1 個任務</translation>
    </message>
    <message>
        <source>2 Tasks</source>
        <translation>2 個任務</translation>
    </message>
    <message>
        <source>3 Tasks</source>
        <translation>3 個任務</translation>
    </message>
    <message>
        <source>4 Tasks</source>
        <translation>4 個任務</translation>
    </message>
    <message>
        <source>5 Tasks</source>
        <translation>5 個任務</translation>
    </message>
    <message>
        <source>6 Tasks</source>
        <translation>6 個任務</translation>
    </message>
    <message>
        <source>Change file location</source>
        <translation>變更儲存位置</translation>
    </message>
    <message>
        <source>Changed successfully.</source>
        <translation>變更成功。</translation>
    </message>
    <message>
        <source>Your current download location is</source>
        <translation>目前的下載位置：</translation>
    </message>
    <message>
        <source>You can change it in the Settings.</source>
        <translation>可在設定中變更。</translation>
    </message>
    <message>
        <source>Open File Location</source>
        <translation>開啟檔案位置</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>全部刪除</translation>
    </message>
    <message>
        <source>For YouTube download: High intensity can improve speed but may lead to a temporary IP block</source>
        <translation>YouTube 下載提示：提高同時下載數可以加快速度，但可能導致 IP 遭暫時封鎖</translation>
    </message>
    <message>
        <source>Do you really want to delete this recording?</source>
        <translation>確定要刪除此錄製嗎？</translation>
    </message>
    <message>
        <source>Waiting for the network</source>
        <translation>等待網路</translation>
    </message>
    <message>
        <source>Waiting for the server</source>
        <translation>等待伺服器</translation>
    </message>
    <message>
        <source>Waiting for the proxy</source>
        <translation>等待 Proxy</translation>
    </message>
    <message>
        <source>The site is sending very slowly</source>
        <translation>網站傳送得非常慢</translation>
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
        <translation>長度</translation>
    </message>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>Under 4 minutes</source>
        <translation>4 分鐘以內</translation>
    </message>
    <message>
        <source>4 - 20 minutes</source>
        <translation>4-20 分鐘</translation>
    </message>
    <message>
        <source>Over 20 minutes</source>
        <translation>20 分鐘以上</translation>
    </message>
    <message>
        <source>Upload Date</source>
        <translation>上傳日期</translation>
    </message>
    <message>
        <source>This week</source>
        <translation>本週</translation>
    </message>
    <message>
        <source>This month</source>
        <translation>本月</translation>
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
        <translation>解析連結</translation>
    </message>
    <message>
        <source>Forget Password</source>
        <translation>忘記密碼</translation>
    </message>
    <message>
        <source>Don&apos;t worry. We will send an email to help you reset your password.</source>
        <translation>別擔心，我們會寄送一封電子郵件協助你重設密碼。</translation>
    </message>
    <message>
        <source> Please enter your registered Email</source>
        <translation> 請輸入註冊的電子郵件</translation>
    </message>
    <message>
        <source>Send Email</source>
        <translation>寄送電子郵件</translation>
    </message>
    <message>
        <source> Return to Login</source>
        <translation> 返回登入</translation>
    </message>
    <message>
        <source>Please check your inbox/spam to reset password.</source>
        <translation>請查看收件匣或垃圾郵件以重設密碼。</translation>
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
        <translation>已進入全螢幕模式，按 ESC 結束！</translation>
    </message>
</context>
<context>
    <name>GeneralSetting</name>
    <message>
        <source>%1 MB of cache cleaned.</source>
        <translation>已清除 %1 MB 快取。</translation>
    </message>
    <message>
        <source>Select Save Location</source>
        <translation>選擇儲存位置</translation>
    </message>
    <message>
        <source>This folder cannot be written to. Please choose another one.</source>
        <translation>無法寫入此資料夾，請選擇其他資料夾。</translation>
    </message>
    <message>
        <source>The start with the desktop session could not be changed.</source>
        <translation>無法變更開機自動啟動設定。</translation>
    </message>
    <message>
        <source>%1 MB of cache cleaned. Site sign-ins were cleared too.</source>
        <translation>已清理 %1 MB 快取。網站登入也已清除。</translation>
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
        <translation>提示 1：按一下「MP4」或「MP3」按鈕，會依你的設定直接下載。</translation>
    </message>
    <message>
        <source>How to download</source>
        <translation>如何下載</translation>
    </message>
    <message>
        <source>How to Download?</source>
        <translation>如何下載？</translation>
    </message>
    <message>
        <source>Type songs, artists, albums, or lyrics. Then, click on the Search button.</source>
        <translation>輸入歌曲、歌手、專輯或歌詞，然後按一下搜尋按鈕。</translation>
    </message>
    <message>
        <source>Got it!</source>
        <translation>知道了！</translation>
    </message>
    <message>
        <source>Tip 1. Click &quot;MP3&quot; or &quot;MP4&quot; button to download directly according to your Settings.</source>
        <translation>提示 1：按一下「MP3」或「MP4」按鈕，會依你的設定直接下載。</translation>
    </message>
    <message>
        <source>Tip 2. Click &quot;Download&quot; button to select formats and quality, and download.</source>
        <translation>提示 2：按一下「下載」按鈕，選擇格式和品質後下載。</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Have question? Go to &lt;span style=&quot;text-decoration: underline;&quot;&gt;Help Center&lt;/span&gt; &amp;gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;有問題嗎？前往&lt;span style=&quot;text-decoration: underline;&quot;&gt;說明中心&lt;/span&gt; &amp;gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Search by username, hashtag, or any term related to the topic you are interested in.</source>
        <translation>依使用者名稱、主題標籤或任何你感興趣的關鍵字搜尋。</translation>
    </message>
    <message>
        <source>Search by keywords or paste URLs. Then, click on the Search button.</source>
        <translation>輸入關鍵字或貼上連結，然後按一下搜尋按鈕。</translation>
    </message>
</context>
<context>
    <name>HowToDownloadForSearch</name>
    <message>
        <source>OK, I see.</source>
        <translation>好，知道了</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>最佳</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;font-size:16px;&quot;&gt;Click &quot;%3&lt;span style=&quot;font-size:16px;&quot;&gt;&quot; to download with just one-click. Your current format and quality are %1 and %2.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;font-size:16px;&quot;&gt;按一下「%3&lt;span style=&quot;font-size:16px;&quot;&gt;」即可一鍵下載。目前的格式為 %1，品質為 %2。&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>HowToDownloadForSites10</name>
    <message>
        <source>How to download from sites</source>
        <translation>如何從網站下載</translation>
    </message>
    <message>
        <source>Got it!</source>
        <translation>知道了！</translation>
    </message>
    <message>
        <source>How to Download from Supported Sites?</source>
        <translation>如何從支援的網站下載？</translation>
    </message>
    <message>
        <source>Go to the site you&apos;re interested in.</source>
        <translation>前往你感興趣的網站。</translation>
    </message>
    <message>
        <source>Play the video or audio you want to download.</source>
        <translation>播放想要下載的影片或音訊。</translation>
    </message>
    <message>
        <source>Click on the download button and then select format and quality.</source>
        <translation>按一下下載按鈕，然後選擇格式和品質。</translation>
    </message>
</context>
<context>
    <name>LanguageTable</name>
    <message>
        <source>None</source>
        <translation>無</translation>
    </message>
    <message>
        <source>English</source>
        <translation>英文</translation>
    </message>
    <message>
        <source>Abkhazian</source>
        <translation>阿布哈茲文</translation>
    </message>
    <message>
        <source>Afar</source>
        <translation>阿法文</translation>
    </message>
    <message>
        <source>Afrikaans</source>
        <translation>南非荷蘭文</translation>
    </message>
    <message>
        <source>Akan</source>
        <translation>阿坎文</translation>
    </message>
    <message>
        <source>Albanian</source>
        <translation>阿爾巴尼亞文</translation>
    </message>
    <message>
        <source>Amharic</source>
        <translation>阿姆哈拉文</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>阿拉伯文</translation>
    </message>
    <message>
        <source>Aragonese</source>
        <translation>阿拉貢文</translation>
    </message>
    <message>
        <source>Armenian</source>
        <translation>亞美尼亞文</translation>
    </message>
    <message>
        <source>Assamese</source>
        <translation>阿薩姆文</translation>
    </message>
    <message>
        <source>Avaric</source>
        <translation>阿瓦爾文</translation>
    </message>
    <message>
        <source>Avestan</source>
        <translation>阿維斯塔文</translation>
    </message>
    <message>
        <source>Aymara</source>
        <translation>艾馬拉文</translation>
    </message>
    <message>
        <source>Azerbaijani</source>
        <translation>亞塞拜然文</translation>
    </message>
    <message>
        <source>Bambara</source>
        <translation>班巴拉文</translation>
    </message>
    <message>
        <source>Bashkir</source>
        <translation>巴什喀爾文</translation>
    </message>
    <message>
        <source>Basque</source>
        <translation>巴斯克文</translation>
    </message>
    <message>
        <source>Belarusian</source>
        <translation>白俄羅斯文</translation>
    </message>
    <message>
        <source>Bengali</source>
        <translation>孟加拉文</translation>
    </message>
    <message>
        <source>Bihari languages</source>
        <translation>比哈爾語</translation>
    </message>
    <message>
        <source>Bislama</source>
        <translation>比斯拉馬文</translation>
    </message>
    <message>
        <source>Bosnian</source>
        <translation>波士尼亞文</translation>
    </message>
    <message>
        <source>Breton</source>
        <translation>布列塔尼文</translation>
    </message>
    <message>
        <source>Bulgarian</source>
        <translation>保加利亞文</translation>
    </message>
    <message>
        <source>Burmese</source>
        <translation>緬甸文</translation>
    </message>
    <message>
        <source>Catalan, Valencian</source>
        <translation>加泰蘭文</translation>
    </message>
    <message>
        <source>Chamorro</source>
        <translation>查莫洛文</translation>
    </message>
    <message>
        <source>Chechen</source>
        <translation>車臣文</translation>
    </message>
    <message>
        <source>Chichewa, Chewa, Nyanja</source>
        <translation>尼揚賈文</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>中文</translation>
    </message>
    <message>
        <source>Chuvash</source>
        <translation>楚瓦什文</translation>
    </message>
    <message>
        <source>Cornish</source>
        <translation>康瓦耳文</translation>
    </message>
    <message>
        <source>Corsican</source>
        <translation>科西嘉文</translation>
    </message>
    <message>
        <source>Cree</source>
        <translation>克里文</translation>
    </message>
    <message>
        <source>Croatian</source>
        <translation>克羅埃西亞文</translation>
    </message>
    <message>
        <source>Czech</source>
        <translation>捷克文</translation>
    </message>
    <message>
        <source>Danish</source>
        <translation>丹麥文</translation>
    </message>
    <message>
        <source>Divehi, Dhivehi, Maldivian</source>
        <translation>迪維西文</translation>
    </message>
    <message>
        <source>Dutch, Flemish</source>
        <translation>荷蘭文</translation>
    </message>
    <message>
        <source>Dzongkha</source>
        <translation>宗卡文</translation>
    </message>
    <message>
        <source>Esperanto</source>
        <translation>世界文</translation>
    </message>
    <message>
        <source>Estonian</source>
        <translation>愛沙尼亞文</translation>
    </message>
    <message>
        <source>Ewe</source>
        <translation>埃維文</translation>
    </message>
    <message>
        <source>Faroese</source>
        <translation>法羅文</translation>
    </message>
    <message>
        <source>Fijian</source>
        <translation>斐濟文</translation>
    </message>
    <message>
        <source>Finnish</source>
        <translation>芬蘭文</translation>
    </message>
    <message>
        <source>French</source>
        <translation>法文</translation>
    </message>
    <message>
        <source>Western Frisian</source>
        <translation>西弗里西亞文</translation>
    </message>
    <message>
        <source>Fulah</source>
        <translation>富拉文</translation>
    </message>
    <message>
        <source>Gaelic, Scottish Gaelic</source>
        <translation>蘇格蘭蓋爾文</translation>
    </message>
    <message>
        <source>Galician</source>
        <translation>加利西亞文</translation>
    </message>
    <message>
        <source>Georgian</source>
        <translation>喬治亞文</translation>
    </message>
    <message>
        <source>German</source>
        <translation>德文</translation>
    </message>
    <message>
        <source>Greek, Modern</source>
        <translation>希臘文</translation>
    </message>
    <message>
        <source>Guarani</source>
        <translation>瓜拉尼文</translation>
    </message>
    <message>
        <source>Gujarati</source>
        <translation>古吉拉特文</translation>
    </message>
    <message>
        <source>Haitian, Haitian Creole</source>
        <translation>海地文</translation>
    </message>
    <message>
        <source>Hausa</source>
        <translation>豪撒文</translation>
    </message>
    <message>
        <source>Hebrew</source>
        <translation>希伯來文</translation>
    </message>
    <message>
        <source>Herero</source>
        <translation>赫雷羅文</translation>
    </message>
    <message>
        <source>Hindi</source>
        <translation>印地文</translation>
    </message>
    <message>
        <source>Hiri Motu</source>
        <translation>西里莫圖土文</translation>
    </message>
    <message>
        <source>Hungarian</source>
        <translation>匈牙利文</translation>
    </message>
    <message>
        <source>Indonesian</source>
        <translation>印尼文</translation>
    </message>
    <message>
        <source>Interlingua</source>
        <translation>國際文</translation>
    </message>
    <message>
        <source>Interlingue, Occidental</source>
        <translation>國際文（E）</translation>
    </message>
    <message>
        <source>Irish</source>
        <translation>愛爾蘭文</translation>
    </message>
    <message>
        <source>Igbo</source>
        <translation>伊布文</translation>
    </message>
    <message>
        <source>Inupiaq</source>
        <translation>依奴皮維克文</translation>
    </message>
    <message>
        <source>Ido</source>
        <translation>伊多文</translation>
    </message>
    <message>
        <source>Icelandic</source>
        <translation>冰島文</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>義大利文</translation>
    </message>
    <message>
        <source>Inuktitut</source>
        <translation>因紐特文</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>日文</translation>
    </message>
    <message>
        <source>Javanese</source>
        <translation>爪哇文</translation>
    </message>
    <message>
        <source>Kalaallisut, Greenlandic</source>
        <translation>格陵蘭文</translation>
    </message>
    <message>
        <source>Kannada</source>
        <translation>坎那達文</translation>
    </message>
    <message>
        <source>Kanuri</source>
        <translation>卡努里文</translation>
    </message>
    <message>
        <source>Kashmiri</source>
        <translation>喀什米爾文</translation>
    </message>
    <message>
        <source>Kazakh</source>
        <translation>哈薩克文</translation>
    </message>
    <message>
        <source>Central Khmer</source>
        <translation>高棉文</translation>
    </message>
    <message>
        <source>Kikuyu, Gikuyu</source>
        <translation>吉庫尤文</translation>
    </message>
    <message>
        <source>Kinyarwanda</source>
        <translation>盧安達文</translation>
    </message>
    <message>
        <source>Kirghiz, Kyrgyz</source>
        <translation>吉爾吉斯文</translation>
    </message>
    <message>
        <source>Komi</source>
        <translation>科米文</translation>
    </message>
    <message>
        <source>Kongo</source>
        <translation>剛果文</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>韓文</translation>
    </message>
    <message>
        <source>Kurdish</source>
        <translation>庫德文</translation>
    </message>
    <message>
        <source>Kuanyama, Kwanyama</source>
        <translation>廣亞馬文</translation>
    </message>
    <message>
        <source>Latin</source>
        <translation>拉丁文</translation>
    </message>
    <message>
        <source>Luxembourgish, Letzeburgesch</source>
        <translation>盧森堡文</translation>
    </message>
    <message>
        <source>Ganda</source>
        <translation>干達文</translation>
    </message>
    <message>
        <source>Limburgan, Limburger, Limburgish</source>
        <translation>林堡文</translation>
    </message>
    <message>
        <source>Lingala</source>
        <translation>林加拉文</translation>
    </message>
    <message>
        <source>Lao</source>
        <translation>寮文</translation>
    </message>
    <message>
        <source>Lithuanian</source>
        <translation>立陶宛文</translation>
    </message>
    <message>
        <source>Luba-Katanga</source>
        <translation>魯巴加丹加文</translation>
    </message>
    <message>
        <source>Latvian</source>
        <translation>拉脫維亞文</translation>
    </message>
    <message>
        <source>Manx</source>
        <translation>曼島文</translation>
    </message>
    <message>
        <source>Macedonian</source>
        <translation>馬其頓文</translation>
    </message>
    <message>
        <source>Malagasy</source>
        <translation>馬達加斯加文</translation>
    </message>
    <message>
        <source>Malay</source>
        <translation>馬來文</translation>
    </message>
    <message>
        <source>Malayalam</source>
        <translation>馬來亞拉姆文</translation>
    </message>
    <message>
        <source>Maltese</source>
        <translation>馬爾他文</translation>
    </message>
    <message>
        <source>Maori</source>
        <translation>毛利文</translation>
    </message>
    <message>
        <source>Marathi</source>
        <translation>馬拉地文</translation>
    </message>
    <message>
        <source>Marshallese</source>
        <translation>馬紹爾文</translation>
    </message>
    <message>
        <source>Mongolian</source>
        <translation>蒙古文</translation>
    </message>
    <message>
        <source>Nauru</source>
        <translation>諾魯文</translation>
    </message>
    <message>
        <source>Navajo, Navaho</source>
        <translation>納瓦霍文</translation>
    </message>
    <message>
        <source>North Ndebele</source>
        <translation>北地畢列文</translation>
    </message>
    <message>
        <source>Nepali</source>
        <translation>尼泊爾文</translation>
    </message>
    <message>
        <source>Ndonga</source>
        <translation>恩東加文</translation>
    </message>
    <message>
        <source>Norwegian Bokmal</source>
        <translation>巴克摩挪威文</translation>
    </message>
    <message>
        <source>Norwegian Nynorsk</source>
        <translation>耐諾斯克挪威文</translation>
    </message>
    <message>
        <source>Norwegian</source>
        <translation>挪威文</translation>
    </message>
    <message>
        <source>Sichuan Yi, Nuosu</source>
        <translation>四川彝文</translation>
    </message>
    <message>
        <source>South Ndebele</source>
        <translation>南地畢列文</translation>
    </message>
    <message>
        <source>Occitan</source>
        <translation>奧克西坦文</translation>
    </message>
    <message>
        <source>Ojibwa</source>
        <translation>奧杰布瓦文</translation>
    </message>
    <message>
        <source>Old Church Slavonic</source>
        <translation>宗教斯拉夫文</translation>
    </message>
    <message>
        <source>Oromo</source>
        <translation>奧羅莫文</translation>
    </message>
    <message>
        <source>Oriya</source>
        <translation>歐迪亞文</translation>
    </message>
    <message>
        <source>Ossetian, Ossetic</source>
        <translation>奧塞提文</translation>
    </message>
    <message>
        <source>Punjabi, Panjabi</source>
        <translation>旁遮普文</translation>
    </message>
    <message>
        <source>Pali</source>
        <translation>巴利文</translation>
    </message>
    <message>
        <source>Persian</source>
        <translation>波斯文</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>波蘭文</translation>
    </message>
    <message>
        <source>Pashto, Pushto</source>
        <translation>普什圖文</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>葡萄牙文</translation>
    </message>
    <message>
        <source>Quechua</source>
        <translation>蓋楚瓦文</translation>
    </message>
    <message>
        <source>Romansh</source>
        <translation>羅曼斯文</translation>
    </message>
    <message>
        <source>Rundi</source>
        <translation>隆迪文</translation>
    </message>
    <message>
        <source>Romanian, Moldavian, Moldovan</source>
        <translation>羅馬尼亞文</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>俄文</translation>
    </message>
    <message>
        <source>Sanskrit</source>
        <translation>梵文</translation>
    </message>
    <message>
        <source>Sardinian</source>
        <translation>撒丁文</translation>
    </message>
    <message>
        <source>Sindhi</source>
        <translation>信德文</translation>
    </message>
    <message>
        <source>Northern Sami</source>
        <translation>北薩米文</translation>
    </message>
    <message>
        <source>Samoan</source>
        <translation>薩摩亞文</translation>
    </message>
    <message>
        <source>Sango</source>
        <translation>桑戈文</translation>
    </message>
    <message>
        <source>Serbian</source>
        <translation>塞爾維亞文</translation>
    </message>
    <message>
        <source>Shona</source>
        <translation>紹納文</translation>
    </message>
    <message>
        <source>Sinhala, Sinhalese</source>
        <translation>僧伽羅文</translation>
    </message>
    <message>
        <source>Slovak</source>
        <translation>斯洛伐克文</translation>
    </message>
    <message>
        <source>Slovenian</source>
        <translation>斯洛維尼亞文</translation>
    </message>
    <message>
        <source>Somali</source>
        <translation>索馬利文</translation>
    </message>
    <message>
        <source>Southern Sotho</source>
        <translation>塞索托文</translation>
    </message>
    <message>
        <source>Spanish, Castilian</source>
        <translation>西班牙文</translation>
    </message>
    <message>
        <source>Sundanese</source>
        <translation>巽他文</translation>
    </message>
    <message>
        <source>Swahili</source>
        <translation>史瓦希里文</translation>
    </message>
    <message>
        <source>Swati</source>
        <translation>斯瓦特文</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>瑞典文</translation>
    </message>
    <message>
        <source>Tamil</source>
        <translation>坦米爾文</translation>
    </message>
    <message>
        <source>Telugu</source>
        <translation>泰盧固文</translation>
    </message>
    <message>
        <source>Tajik</source>
        <translation>塔吉克文</translation>
    </message>
    <message>
        <source>Thai</source>
        <translation>泰文</translation>
    </message>
    <message>
        <source>Tigrinya</source>
        <translation>提格利尼亞文</translation>
    </message>
    <message>
        <source>Tibetan</source>
        <translation>藏文</translation>
    </message>
    <message>
        <source>Turkmen</source>
        <translation>土庫曼文</translation>
    </message>
    <message>
        <source>Tagalog</source>
        <translation>塔加路族文</translation>
    </message>
    <message>
        <source>Tswana</source>
        <translation>塞茲瓦納文</translation>
    </message>
    <message>
        <source>Tonga (Tonga Islands)</source>
        <translation>東加文</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>土耳其文</translation>
    </message>
    <message>
        <source>Tsonga</source>
        <translation>特松加文</translation>
    </message>
    <message>
        <source>Tatar</source>
        <translation>韃靼文</translation>
    </message>
    <message>
        <source>Twi</source>
        <translation>特威文</translation>
    </message>
    <message>
        <source>Tahitian</source>
        <translation>大溪地文</translation>
    </message>
    <message>
        <source>Uighur, Uyghur</source>
        <translation>維吾爾文</translation>
    </message>
    <message>
        <source>Ukrainian</source>
        <translation>烏克蘭文</translation>
    </message>
    <message>
        <source>Urdu</source>
        <translation>烏都文</translation>
    </message>
    <message>
        <source>Uzbek</source>
        <translation>烏茲別克文</translation>
    </message>
    <message>
        <source>Venda</source>
        <translation>溫達文</translation>
    </message>
    <message>
        <source>Vietnamese</source>
        <translation>越南文</translation>
    </message>
    <message>
        <source>Volapuk</source>
        <translation>沃拉普克文</translation>
    </message>
    <message>
        <source>Walloon</source>
        <translation>瓦隆文</translation>
    </message>
    <message>
        <source>Welsh</source>
        <translation>威爾斯文</translation>
    </message>
    <message>
        <source>Wolof</source>
        <translation>沃洛夫文</translation>
    </message>
    <message>
        <source>Xhosa</source>
        <translation>科薩文</translation>
    </message>
    <message>
        <source>Yiddish</source>
        <translation>意第緒文</translation>
    </message>
    <message>
        <source>Yoruba</source>
        <translation>約魯巴文</translation>
    </message>
    <message>
        <source>Zhuang, Chuang</source>
        <translation>壯文</translation>
    </message>
    <message>
        <source>Zulu</source>
        <translation>祖魯文</translation>
    </message>
    <message>
        <source>Original Audio</source>
        <translation>原始音訊</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>西班牙文</translation>
    </message>
</context>
<context>
    <name>LibraryItem</name>
    <message>
        <source>Error</source>
        <translation>錯誤</translation>
    </message>
    <message>
        <source>Error Code(%1): %2</source>
        <translation>錯誤代碼 (%1)：%2</translation>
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
        <translation>全部播放</translation>
    </message>
    <message>
        <source>Find local files</source>
        <translation>尋找本機檔案</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>This song is already in your playlist.</source>
        <translation>這首歌已在播放清單中。</translation>
    </message>
    <message>
        <source>We couldn&apos;t find a match for </source>
        <translation>找不到符合的項目：</translation>
    </message>
    <message>
        <source>Do you really want to delete the list? Its files will be moved to the trash.</source>
        <translation>確定要刪除清單嗎？其中的檔案將移到資源回收筒。</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>全部刪除</translation>
    </message>
    <message>
        <source>Open File Location</source>
        <translation>開啟檔案位置</translation>
    </message>
</context>
<context>
    <name>LoadingWd</name>
    <message>
        <source>Loading</source>
        <translation>載入中</translation>
    </message>
</context>
<context>
    <name>LoginWindow</name>
    <message>
        <source>Login</source>
        <translation>登入</translation>
    </message>
    <message>
        <source>Log in</source>
        <translation>登入</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密碼</translation>
    </message>
    <message>
        <source>Remember password</source>
        <translation>記住密碼</translation>
    </message>
    <message>
        <source>Forgot password &gt;</source>
        <translation>忘記密碼 &gt;</translation>
    </message>
    <message>
        <source>New here? Sign up  &gt;</source>
        <translation>新使用者？立即註冊 &gt;</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>電子郵件</translation>
    </message>
    <message>
        <source>Logged in successfully</source>
        <translation>登入成功</translation>
    </message>
    <message>
        <source>Failed to login.</source>
        <translation>登入失敗。</translation>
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
        <translation>首頁</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>瀏覽</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜尋</translation>
    </message>
    <message>
        <source>Products</source>
        <translation>產品</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>下載中</translation>
    </message>
    <message>
        <source>Erase Watermark</source>
        <translation>移除浮水印</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>已下載</translation>
    </message>
    <message>
        <source>Go to the website that interests you.</source>
        <translation>前往你感興趣的網站。</translation>
    </message>
    <message>
        <source>Play the video or music you want to download.</source>
        <translation>播放想要下載的影片或音樂。</translation>
    </message>
    <message>
        <source>Play the video you want to download.</source>
        <translation>播放想要下載的影片。</translation>
    </message>
    <message>
        <source>Play the music or video you want to download.</source>
        <translation>播放想要下載的音樂或影片。</translation>
    </message>
    <message>
        <source>Click Download and select the quality.</source>
        <translation>按一下「下載」並選擇品質。</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Have question? Go to &lt;span style=&quot;text-decoration: underline;&quot;&gt;Help Center&lt;/span&gt; &amp;gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;有問題嗎？前往&lt;span style=&quot;text-decoration: underline;&quot;&gt;說明中心&lt;/span&gt; &amp;gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>登入</translation>
    </message>
</context>
<context>
    <name>MainTitleWd</name>
    <message>
        <source>Paste URL</source>
        <translation>貼上連結</translation>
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
        <translation>還原</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>語言</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Help Center</source>
        <translation>說明中心</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>檢查更新</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>關於 %1</translation>
    </message>
    <message>
        <source>About</source>
        <translation>關於</translation>
    </message>
    <message>
        <source>Download engine %1</source>
        <translation>下載引擎 %1</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>&lt;html&gt;&lt;p&gt;Download in progress.&lt;br/&gt;Are you sure you want to quit? Some files may fail to download or retrieve data.&lt;/p&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;p&gt;正在下載。&lt;br/&gt;確定要結束嗎？部分檔案可能下載失敗或無法取得資料。&lt;/p&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>Quit Anyway</source>
        <translation>結束</translation>
    </message>
    <message>
        <source>Keep Open</source>
        <translation>保持開啟</translation>
    </message>
    <message>
        <source>Quit Now</source>
        <translation>立即結束</translation>
    </message>
    <message numerus="yes">
        <source>Filing %n finished download(s) into the library before quitting…</source>
        <translation>
            <numerusform>正在將 %n 個已完成的下載歸入媒體庫，然後結束…</numerusform>
        </translation>
    </message>
    <message>
        <source>Saving the download list before quitting…</source>
        <translation>正在儲存下載清單，然後結束…</translation>
    </message>
    <message>
        <source>Quit Now loses nothing: the next start finishes what is left.</source>
        <translation>「立即結束」不會遺失任何內容：下次啟動時會完成剩餘的工作。</translation>
    </message>
    <message numerus="yes">
        <source>Another program is using Tunebrook&apos;s library file, so %n queued download(s) cannot be saved to it yet.
%1
Quitting now keeps them in a file beside it, and the next start saves them.</source>
        <translation>
            <numerusform>另一個程式正在使用 Tunebrook 的媒體庫檔案，因此 %n 個排隊的下載暫時無法儲存到其中。
%1
現在結束會將其保留在旁邊的檔案中，下次啟動時會將其儲存。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n queued download(s) cannot be saved: %1.
%2
%3</source>
        <translation>
            <numerusform>%n 個排隊的下載無法儲存：%1。
%2
%3</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Quitting now keeps them in a file beside it, and the next start that can write the library saves them.</source>
        <translation>
            <numerusform>現在結束會將其保留在旁邊的檔案中，下次能夠寫入資料庫的啟動會將其儲存。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Quitting now loses them.</source>
        <translation>
            <numerusform>現在結束將遺失未儲存的下載。</numerusform>
        </translation>
    </message>
    <message>
        <source>the disk of the data folder is full or cannot be written</source>
        <translation>資料資料夾所在的磁碟已滿或無法寫入</translation>
    </message>
    <message>
        <source>Tunebrook may not write to the library file or its folder</source>
        <translation>Tunebrook 無權寫入資料庫檔案或其資料夾</translation>
    </message>
    <message>
        <source>the library file is damaged</source>
        <translation>資料庫檔案已損毀</translation>
    </message>
    <message>
        <source>the library file refused them (%1)</source>
        <translation>資料庫檔案拒絕了它們 (%1)</translation>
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
        <translation>變更</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>重試</translation>
    </message>
</context>
<context>
    <name>MultiCefBrowser</name>
    <message>
        <source>Refresh</source>
        <translation>重新整理</translation>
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
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;如何下載&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Click here to download music &amp; video</source>
        <translation>按一下這裡下載音樂和影片</translation>
    </message>
    <message>
        <source>Fast Download button</source>
        <translation>快速下載按鈕</translation>
    </message>
    <message>
        <source>Nothing to parse. Please play videos or audio files first.</source>
        <translation>沒有可解析的內容，請先播放影片或音訊。</translation>
    </message>
    <message>
        <source>Authorize TikTok to unlock downloads of Favorites, Liked, and private videos.</source>
        <translation>授權 TikTok 後可下載收藏、喜歡的影片和私人影片。</translation>
    </message>
    <message>
        <source>Authorize YouTube to unlock downloads of age-restricted videos, watch later, liked videos, and private content.</source>
        <translation>授權 YouTube 後可下載年齡限制影片、稍後觀看、喜歡的影片和私人內容。</translation>
    </message>
    <message>
        <source>Log in</source>
        <translation>登入</translation>
    </message>
    <message>
        <source>Certificate Not Trusted</source>
        <translation>憑證不受信任</translation>
    </message>
    <message>
        <source>This site&apos;s certificate is not trusted, so the page was not opened.</source>
        <translation>此網站的憑證不受信任，因此未開啟該頁面。</translation>
    </message>
    <message>
        <source>Page Ended</source>
        <translation>頁面已結束</translation>
    </message>
    <message>
        <source>This page stopped working and was ended.</source>
        <translation>此頁面已停止運作，已被結束。</translation>
    </message>
</context>
<context>
    <name>MusicHomePage</name>
    <message>
        <source>Home</source>
        <translation>首頁</translation>
    </message>
    <message>
        <source>How to Download?</source>
        <translation>如何下載？</translation>
    </message>
    <message>
        <source>Search by keywords or paste URL here</source>
        <translation>輸入關鍵字搜尋或在此貼上連結</translation>
    </message>
    <message>
        <source>Popular Sites</source>
        <translation>熱門網站</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;View All&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;查看全部&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>View All</source>
        <translation>查看全部</translation>
    </message>
    <message>
        <source>Get a quick start guide to Tunebrook</source>
        <translation>Tunebrook 快速入門指南</translation>
    </message>
    <message>
        <source>Browse on YouTube</source>
        <translation>在 YouTube 上瀏覽</translation>
    </message>
    <message>
        <source>Get a quick start guide</source>
        <translation>快速入門指南</translation>
    </message>
    <message>
        <source>The home page could not load</source>
        <translation>無法載入首頁</translation>
    </message>
    <message>
        <source>The server answered with error %1.</source>
        <translation>伺服器傳回了錯誤 %1。</translation>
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
        <translation>標題</translation>
    </message>
</context>
<context>
    <name>MusicHomeSitesBlockWd</name>
    <message>
        <source>Home</source>
        <translation>首頁</translation>
    </message>
</context>
<context>
    <name>MusicMoreWd</name>
    <message>
        <source>Play Music</source>
        <translation>播放音樂</translation>
    </message>
    <message>
        <source>Add to Playlist</source>
        <translation>加入播放清單</translation>
    </message>
    <message>
        <source>Open file Location</source>
        <translation>開啟檔案位置</translation>
    </message>
    <message>
        <source>View source link</source>
        <translation>查看來源連結</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>暫停</translation>
    </message>
</context>
<context>
    <name>MusicOperateWd</name>
    <message>
        <source>Pause</source>
        <translation>暫停</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>播放</translation>
    </message>
    <message>
        <source>More operations</source>
        <translation>更多操作</translation>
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
        <translation>網路錯誤</translation>
    </message>
    <message>
        <source>Please check your network 
connection.</source>
        <translation>請檢查你的網路
連線。</translation>
    </message>
    <message>
        <source> Retry</source>
        <translation> 重試</translation>
    </message>
</context>
<context>
    <name>NetworkErrorCode</name>
    <message>
        <source>UNSUPPORTED PROTOCOL</source>
        <translation>不支援的通訊協定</translation>
    </message>
    <message>
        <source>FAILED INIT</source>
        <translation>初始化失敗</translation>
    </message>
    <message>
        <source>URL MALFORMAT</source>
        <translation>URL 格式錯誤</translation>
    </message>
    <message>
        <source>NOT BUILT IN</source>
        <translation>未內建的功能</translation>
    </message>
    <message>
        <source>COULDNT RESOLVE PROXY</source>
        <translation>無法解析 Proxy</translation>
    </message>
    <message>
        <source>COULDNT RESOLVE HOST</source>
        <translation>無法解析主機</translation>
    </message>
    <message>
        <source>COULDNT CONNECT</source>
        <translation>無法連線</translation>
    </message>
    <message>
        <source>WEIRD SERVER REPLY</source>
        <translation>伺服器回應異常</translation>
    </message>
    <message>
        <source>REMOTE ACCESS DENIED</source>
        <translation>遠端存取遭拒</translation>
    </message>
    <message>
        <source>FTP ACCEPT FAILED</source>
        <translation>FTP 接受連線失敗</translation>
    </message>
    <message>
        <source>FTP WEIRD PASS REPLY</source>
        <translation>FTP PASS 回應異常</translation>
    </message>
    <message>
        <source>FTP ACCEPT TIMEOUT</source>
        <translation>FTP 接受連線逾時</translation>
    </message>
    <message>
        <source>FTP WEIRD PASV REPLY</source>
        <translation>FTP PASV 回應異常</translation>
    </message>
    <message>
        <source>FTP WEIRD 227 FORMAT</source>
        <translation>FTP 227 格式異常</translation>
    </message>
    <message>
        <source>FTP CANT GET HOST</source>
        <translation>無法取得 FTP 主機</translation>
    </message>
    <message>
        <source>HTTP2 PROBLEM</source>
        <translation>HTTP2 問題</translation>
    </message>
    <message>
        <source>FTP COULDNT SET TYPE</source>
        <translation>無法設定 FTP 傳輸類型</translation>
    </message>
    <message>
        <source>PARTIAL FILE</source>
        <translation>檔案不完整</translation>
    </message>
    <message>
        <source>FTP COULDNT RETR FILE</source>
        <translation>無法取得 FTP 檔案</translation>
    </message>
    <message>
        <source>OBSOLETE20</source>
        <translation>已淘汰20</translation>
    </message>
    <message>
        <source>QUOTE ERROR</source>
        <translation>QUOTE 指令錯誤</translation>
    </message>
    <message>
        <source>HTTP RETURNED ERROR</source>
        <translation>HTTP 傳回錯誤</translation>
    </message>
    <message>
        <source>WRITE ERROR</source>
        <translation>寫入錯誤</translation>
    </message>
    <message>
        <source>OBSOLETE24</source>
        <translation>已淘汰24</translation>
    </message>
    <message>
        <source>UPLOAD FAILED</source>
        <translation>上傳失敗</translation>
    </message>
    <message>
        <source>READ ERROR</source>
        <translation>讀取錯誤</translation>
    </message>
    <message>
        <source>OUT OF MEMORY</source>
        <translation>記憶體不足</translation>
    </message>
    <message>
        <source>OPERATION TIMEDOUT</source>
        <translation>作業逾時</translation>
    </message>
    <message>
        <source>OBSOLETE29</source>
        <translation>已淘汰29</translation>
    </message>
    <message>
        <source>FTP PORT FAILED</source>
        <translation>FTP PORT 失敗</translation>
    </message>
    <message>
        <source>FTP COULDNT USE REST</source>
        <translation>無法使用 FTP REST</translation>
    </message>
    <message>
        <source>OBSOLETE32</source>
        <translation>已淘汰32</translation>
    </message>
    <message>
        <source>RANGE ERROR</source>
        <translation>範圍錯誤</translation>
    </message>
    <message>
        <source>HTTP POST ERROR</source>
        <translation>HTTP POST 錯誤</translation>
    </message>
    <message>
        <source>SSL CONNECT ERROR</source>
        <translation>SSL 連線錯誤</translation>
    </message>
    <message>
        <source>BAD DOWNLOAD RESUME</source>
        <translation>無法繼續下載</translation>
    </message>
    <message>
        <source>FILE COULDNT READ FILE</source>
        <translation>無法讀取檔案</translation>
    </message>
    <message>
        <source>LDAP CANNOT BIND</source>
        <translation>無法繫結 LDAP</translation>
    </message>
    <message>
        <source>LDAP SEARCH FAILED</source>
        <translation>LDAP 搜尋失敗</translation>
    </message>
    <message>
        <source>OBSOLETE40</source>
        <translation>已淘汰40</translation>
    </message>
    <message>
        <source>FUNCTION NOT FOUND</source>
        <translation>找不到函式</translation>
    </message>
    <message>
        <source>ABORTED BY CALLBACK</source>
        <translation>已由回呼中止</translation>
    </message>
    <message>
        <source>BAD FUNCTION ARGUMENT</source>
        <translation>函式引數錯誤</translation>
    </message>
    <message>
        <source>OBSOLETE44</source>
        <translation>已淘汰44</translation>
    </message>
    <message>
        <source>INTERFACE FAILED</source>
        <translation>介面錯誤</translation>
    </message>
    <message>
        <source>OBSOLETE46</source>
        <translation>已淘汰46</translation>
    </message>
    <message>
        <source>TOO MANY REDIRECTS</source>
        <translation>重新導向次數過多</translation>
    </message>
    <message>
        <source>UNKNOWN OPTION</source>
        <translation>未知的選項</translation>
    </message>
    <message>
        <source>TELNET OPTION SYNTAX</source>
        <translation>TELNET 選項語法錯誤</translation>
    </message>
    <message>
        <source>OBSOLETE50</source>
        <translation>已淘汰50</translation>
    </message>
    <message>
        <source>OBSOLETE51</source>
        <translation>已淘汰51</translation>
    </message>
    <message>
        <source>GOT NOTHING</source>
        <translation>未收到資料</translation>
    </message>
    <message>
        <source>SSL ENGINE NOTFOUND</source>
        <translation>找不到 SSL 引擎</translation>
    </message>
    <message>
        <source>SSL ENGINE SETFAILED</source>
        <translation>無法設定 SSL 引擎</translation>
    </message>
    <message>
        <source>SEND ERROR</source>
        <translation>傳送錯誤</translation>
    </message>
    <message>
        <source>RECV ERROR</source>
        <translation>接收錯誤</translation>
    </message>
    <message>
        <source>OBSOLETE57</source>
        <translation>已淘汰57</translation>
    </message>
    <message>
        <source>SSL CERTPROBLEM</source>
        <translation>SSL 憑證問題</translation>
    </message>
    <message>
        <source>SSL CIPHER</source>
        <translation>SSL 加密演算法錯誤</translation>
    </message>
    <message>
        <source>PEER FAILED VERIFICATION</source>
        <translation>對方驗證失敗</translation>
    </message>
    <message>
        <source>BAD CONTENT ENCODING</source>
        <translation>內容編碼錯誤</translation>
    </message>
    <message>
        <source>LDAP INVALID URL</source>
        <translation>LDAP URL 無效</translation>
    </message>
    <message>
        <source>FILESIZE EXCEEDED</source>
        <translation>超過檔案大小上限</translation>
    </message>
    <message>
        <source>USE SSL FAILED</source>
        <translation>無法使用 SSL</translation>
    </message>
    <message>
        <source>SEND FAIL REWIND</source>
        <translation>無法倒回傳送資料</translation>
    </message>
    <message>
        <source>SSL ENGINE INITFAILED</source>
        <translation>SSL 引擎初始化失敗</translation>
    </message>
    <message>
        <source>LOGIN DENIED</source>
        <translation>登入遭拒</translation>
    </message>
    <message>
        <source>TFTP NOTFOUND</source>
        <translation>TFTP：找不到檔案</translation>
    </message>
    <message>
        <source>TFTP PERM</source>
        <translation>TFTP：權限不足</translation>
    </message>
    <message>
        <source>REMOTE DISK FULL</source>
        <translation>遠端磁碟已滿</translation>
    </message>
    <message>
        <source>TFTP ILLEGAL</source>
        <translation>TFTP：不合法的操作</translation>
    </message>
    <message>
        <source>TFTP UNKNOWNID</source>
        <translation>TFTP：未知的傳輸 ID</translation>
    </message>
    <message>
        <source>REMOTE FILE EXISTS</source>
        <translation>遠端檔案已存在</translation>
    </message>
    <message>
        <source>TFTP NOSUCHUSER</source>
        <translation>TFTP：使用者不存在</translation>
    </message>
    <message>
        <source>CONV FAILED</source>
        <translation>轉換失敗</translation>
    </message>
    <message>
        <source>CONV REQD</source>
        <translation>需要轉換</translation>
    </message>
    <message>
        <source>SSL CACERT BADFILE</source>
        <translation>SSL CA 憑證檔案錯誤</translation>
    </message>
    <message>
        <source>REMOTE FILE NOT FOUND</source>
        <translation>找不到遠端檔案</translation>
    </message>
    <message>
        <source>SSH ERROR</source>
        <translation>SSH 錯誤</translation>
    </message>
    <message>
        <source>SSL SHUTDOWN FAILED</source>
        <translation>SSL 關閉失敗</translation>
    </message>
    <message>
        <source>SOCKET NOT READY</source>
        <translation>通訊端尚未就緒</translation>
    </message>
    <message>
        <source>SSL CRL BADFILE</source>
        <translation>SSL CRL 檔案錯誤</translation>
    </message>
    <message>
        <source>SSL ISSUER ERROR</source>
        <translation>SSL 簽發者錯誤</translation>
    </message>
    <message>
        <source>FTP PRET FAILED</source>
        <translation>FTP PRET 失敗</translation>
    </message>
    <message>
        <source>RTSP CSEQ ERROR</source>
        <translation>RTSP CSEQ 錯誤</translation>
    </message>
    <message>
        <source>RTSP SESSION ERROR</source>
        <translation>RTSP 工作階段錯誤</translation>
    </message>
    <message>
        <source>FTP BAD FILE LIST</source>
        <translation>FTP 檔案清單錯誤</translation>
    </message>
    <message>
        <source>CHUNK FAILED</source>
        <translation>區塊處理失敗</translation>
    </message>
    <message>
        <source>NO CONNECTION AVAILABLE</source>
        <translation>沒有可用的連線</translation>
    </message>
    <message>
        <source>SSL PINNED PUBKEY NOT MATCH</source>
        <translation>SSL 固定公開金鑰不符</translation>
    </message>
    <message>
        <source>SSL INVALIDCERTSTATUS</source>
        <translation>SSL 憑證狀態無效</translation>
    </message>
    <message>
        <source>HTTP2 STREAM ERROY</source>
        <translation>HTTP2 串流錯誤</translation>
    </message>
    <message>
        <source>RECURSIVE API CALL</source>
        <translation>遞迴 API 呼叫</translation>
    </message>
    <message>
        <source>AUTH ERROR</source>
        <translation>驗證錯誤</translation>
    </message>
    <message>
        <source>HTTP3 PROBLEM</source>
        <translation>HTTP3 問題</translation>
    </message>
    <message>
        <source>QUIC CONNECT ERROR</source>
        <translation>QUIC 連線錯誤</translation>
    </message>
    <message>
        <source>OPEN FILE ERROR</source>
        <translation>無法開啟檔案</translation>
    </message>
    <message>
        <source>INTENEL ERROR</source>
        <translation>內部錯誤</translation>
    </message>
    <message>
        <source>DOWNLOAD ERROR</source>
        <translation>下載錯誤</translation>
    </message>
    <message>
        <source>PARSE URL ERROR</source>
        <translation>連結解析錯誤</translation>
    </message>
    <message>
        <source>HTTP INVALID REQUEST</source>
        <translation>HTTP：要求無效</translation>
    </message>
    <message>
        <source>HTTP UNAUTHORIZED</source>
        <translation>HTTP：未經授權</translation>
    </message>
    <message>
        <source>HTTP ACCESS FORBIDDEN</source>
        <translation>HTTP：禁止存取</translation>
    </message>
    <message>
        <source>HTTP FILE NOT FOUND</source>
        <translation>HTTP：找不到檔案</translation>
    </message>
    <message>
        <source>HTTP RESOURCE FORBIDDEN</source>
        <translation>HTTP：禁止存取資源</translation>
    </message>
    <message>
        <source>HTTP UNACCEPTABLE</source>
        <translation>HTTP：無法接受</translation>
    </message>
    <message>
        <source>HTTP PROXY AUTHENTICATION REQUIRED</source>
        <translation>HTTP：需要 Proxy 驗證</translation>
    </message>
    <message>
        <source>HTTP NEVER AVAILABLE</source>
        <translation>HTTP：資源已永久無法使用</translation>
    </message>
    <message>
        <source>HTTP PREREQUISITE FAILURE</source>
        <translation>HTTP：前提條件不符</translation>
    </message>
    <message>
        <source>HTTP REQUEST URI TOO LONG</source>
        <translation>HTTP：要求 URI 過長</translation>
    </message>
    <message>
        <source>HTTP INTERNAL SERVER ERROR</source>
        <translation>HTTP：伺服器內部錯誤</translation>
    </message>
    <message>
        <source>HTTP SERVER DOES NOT SUPPORT THE REQUEST</source>
        <translation>HTTP：伺服器不支援此要求</translation>
    </message>
    <message>
        <source>HTTP GATEWAY ERROR</source>
        <translation>HTTP：閘道錯誤</translation>
    </message>
    <message>
        <source>HTTP CANNOT GET SERVICE</source>
        <translation>HTTP：無法取得服務</translation>
    </message>
    <message>
        <source>UNKNOWN</source>
        <translation>未知</translation>
    </message>
    <message>
        <source>DISK FULL</source>
        <translation>磁碟已滿</translation>
    </message>
    <message>
        <source>NOTHING TO PARSE</source>
        <translation>沒有可解析的內容</translation>
    </message>
    <message>
        <source>NOT MEDIA</source>
        <translation>不是媒體檔案</translation>
    </message>
    <message>
        <source>THE LIST HAS NO ENTRIES TO DOWNLOAD</source>
        <translation>清單中沒有可下載的項目</translation>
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
        <translation>尚無檔案</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Please try to search keywords or paste URL from &lt;span style=&quot;text-decoration: underline; color:%1;&quot;&gt;Home&lt;/span&gt; to download files.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;請在&lt;span style=&quot;text-decoration: underline; color:%1;&quot;&gt;首頁&lt;/span&gt;搜尋關鍵字或貼上連結來下載檔案。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot;font-family: &apos;Poppins&apos;, &apos;Microsoft YaHei&apos;; font-size: 14px;&quot;&gt;If you can&apos;t find the downloaded file, you can check on &lt;span style=&quot;text-decoration: underline; color:%1; font-family: &apos;Poppins&apos;, &apos;Microsoft YaHei&apos;; font-size: 16px;&quot;&gt;Downloaded&lt;/span&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot;font-family: &apos;Poppins&apos;, &apos;Microsoft YaHei&apos;; font-size: 14px;&quot;&gt;如果找不到下載的檔案，可以在&lt;span style=&quot;text-decoration: underline; color:%1; font-family: &apos;Poppins&apos;, &apos;Microsoft YaHei&apos;; font-size: 16px;&quot;&gt;已下載&lt;/span&gt;中查看。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>NoValidUrlDetected</name>
    <message>
        <source>Update</source>
        <translation>更新</translation>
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
        <translation>網站回應太慢。</translation>
    </message>
    <message>
        <source>The site did not answer in time.</source>
        <translation>網站未及時回應。</translation>
    </message>
    <message>
        <source>The server closed the connection</source>
        <translation>伺服器關閉了連線</translation>
    </message>
    <message>
        <source>The site is busy.</source>
        <translation>網站忙碌中。</translation>
    </message>
    <message>
        <source>The site could not be reached.</source>
        <translation>無法連線到該網站。</translation>
    </message>
</context>
<context>
    <name>ParseWindow</name>
    <message>
        <source>Parse URL</source>
        <translation>解析連結</translation>
    </message>
    <message>
        <source>Select Save Location</source>
        <translation>選擇儲存位置</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Please use a valid URL</source>
        <translation>請使用有效的連結</translation>
    </message>
    <message>
        <source>Please do not download repeatedly</source>
        <translation>請勿重複下載</translation>
    </message>
</context>
<context>
    <name>PasteTips</name>
    <message>
        <source>Paste Tips</source>
        <translation>貼上提示</translation>
    </message>
    <message>
        <source>Got it</source>
        <translation>知道了</translation>
    </message>
    <message>
        <source>No valid URL detected. </source>
        <translation>未偵測到有效連結。</translation>
    </message>
    <message>
        <source>Copy a music or video link, and click &quot;+&quot; to paste.</source>
        <translation>複製音樂或影片連結，然後按一下「+」貼上。</translation>
    </message>
</context>
<context>
    <name>PasteUrlDialog</name>
    <message>
        <source>Parse Window</source>
        <translation>解析連結</translation>
    </message>
    <message>
        <source>Paste the URL to Download</source>
        <translation>貼上要下載的連結</translation>
    </message>
    <message>
        <source>Paste URLs one per line. And press Enter to add more URLs.</source>
        <translation>每行貼上一個連結，按 Enter 可新增更多連結。</translation>
    </message>
    <message>
        <source>Download as</source>
        <translation>下載為</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>格式</translation>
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
        <translation>音軌</translation>
    </message>
    <message>
        <source>File Location</source>
        <translation>儲存位置</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>變更</translation>
    </message>
    <message>
        <source>Auto-detect URL on clipboard  </source>
        <translation>自動偵測剪貼簿中的連結  </translation>
    </message>
    <message>
        <source>Download</source>
        <translation>下載</translation>
    </message>
    <message>
        <source>Parse URL</source>
        <translation>解析連結</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>最佳</translation>
    </message>
    <message>
        <source>If the selected quality is unavailable, files will be saved in the most similar quality present.</source>
        <translation>如果所選品質無法使用，將以最接近的品質儲存檔案。</translation>
    </message>
    <message>
        <source>No valid URL</source>
        <translation>無有效連結</translation>
    </message>
    <message>
        <source>Select Save Location</source>
        <translation>選擇儲存位置</translation>
    </message>
    <message>
        <source>The site is busy. The download will wait until it answers.</source>
        <translation>網站忙碌中。下載將等待網站回應。</translation>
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
        <translation>沒有音樂</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>上一首</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一首</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>音量</translation>
    </message>
    <message>
        <source>Playlist</source>
        <translation>播放清單</translation>
    </message>
    <message>
        <source>M4A audio is not supported on %1</source>
        <translation>%1 不支援 M4A 音訊</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>暫停</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>播放</translation>
    </message>
    <message>
        <source>Loop</source>
        <translation>清單循環</translation>
    </message>
    <message>
        <source>Shuffle</source>
        <translation>隨機播放</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>單曲循環</translation>
    </message>
    <message>
        <source>Cannot play &quot;%1&quot;: %2</source>
        <translation>無法播放「%1」：%2</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>檔案不存在</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>檔案是空的</translation>
    </message>
    <message>
        <source>the file could not be decoded</source>
        <translation>無法解碼檔案</translation>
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
        <translation>播放佇列</translation>
    </message>
    <message>
        <source>0 songs in the playlist</source>
        <translation>播放清單中有 0 首歌曲</translation>
    </message>
    <message>
        <source>Empty the List</source>
        <translation>清空清單</translation>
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
        <translation>此影片屬於一個播放清單。要顯示整個播放清單，還是只顯示此影片？</translation>
    </message>
    <message>
        <source>Download Playlist</source>
        <translation>下載播放清單</translation>
    </message>
    <message>
        <source>Download Clip</source>
        <translation>下載此影片</translation>
    </message>
    <message>
        <source>Some links are individual videos within a playlist. Would you like to download the whole playlist or only the clip?</source>
        <translation>部分連結是播放清單中的單一影片。要下載整個播放清單，還是只下載該影片？</translation>
    </message>
</context>
<context>
    <name>PlaylistWd</name>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Empty the List</source>
        <translation>清空清單</translation>
    </message>
    <message>
        <source>Do you really want to empty the play queue?</source>
        <translation>確定要清空播放佇列嗎？</translation>
    </message>
    <message>
        <source>Empty</source>
        <translation>清空</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message numerus="yes">
        <source>%n songs in the playlist</source>
        <translation>
            <numerusform>播放清單中有 %n 首歌曲</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ProgramEntry</name>
    <message>
        <source>Your library was damaged and could not be read, so Tunebrook started a new, empty one. The damaged file was kept as:
%1</source>
        <translation>媒體庫已損毀而無法讀取，Tunebrook 已建立一個新的空白媒體庫。損毀的檔案已保留為：
%1</translation>
    </message>
    <message>
        <source>Tunebrook cannot use your library (%1), so nothing will be saved until it is restarted. The file was left as it is.</source>
        <translation>Tunebrook 無法使用你的媒體庫（%1），重新啟動前不會儲存任何內容。該檔案保持原樣。</translation>
    </message>
    <message>
        <source>The disk of Tunebrook&apos;s data folder is full, so new downloads cannot be saved to your library. They are kept and saved as soon as space is freed; if Tunebrook is closed before that, they are lost.
Data folder: %1</source>
        <translation>Tunebrook 資料資料夾所在的磁碟已滿，新的下載無法儲存到媒體庫。它們會被保留，並在有空間時立即儲存；若在此之前關閉 Tunebrook，它們將會遺失。
資料資料夾：%1</translation>
    </message>
    <message>
        <source>Tunebrook is still running or closing and does not respond, so it cannot be started again now. Wait a moment and try again; if this message returns, end the old Tunebrook process.</source>
        <translation>Tunebrook 仍在執行或正在關閉且沒有回應，因此現在無法再次啟動。請稍候再試；若此訊息再次出現，請結束舊的 Tunebrook 程序。</translation>
    </message>
</context>
<context>
    <name>ProxyFailure</name>
    <message>
        <source>Proxy %1 refused the user name or password (%2)</source>
        <translation>Proxy %1 拒絕了使用者名稱或密碼 (%2)</translation>
    </message>
    <message>
        <source>Proxy %1 refused the connection (%2)</source>
        <translation>Proxy %1 拒絕了連線 (%2)</translation>
    </message>
    <message>
        <source>Proxy %1 cannot be reached (%2)</source>
        <translation>無法連線到 Proxy %1 (%2)</translation>
    </message>
</context>
<context>
    <name>QCefDownloadItem</name>
    <message>
        <source>Save File</source>
        <translation>儲存檔案</translation>
    </message>
    <message>
        <source>there is no room left on the disk</source>
        <translation>磁碟空間不足</translation>
    </message>
    <message>
        <source>the file is too large for the disk</source>
        <translation>檔案對此磁碟而言過大</translation>
    </message>
    <message>
        <source>the folder cannot be written to</source>
        <translation>無法寫入該資料夾</translation>
    </message>
    <message>
        <source>the file name is too long</source>
        <translation>檔案名稱過長</translation>
    </message>
    <message>
        <source>the file was blocked</source>
        <translation>檔案已被封鎖</translation>
    </message>
    <message>
        <source>the connection was lost</source>
        <translation>連線已中斷</translation>
    </message>
    <message>
        <source>the connection timed out</source>
        <translation>連線逾時</translation>
    </message>
    <message>
        <source>the server cannot be reached</source>
        <translation>無法連線至伺服器</translation>
    </message>
    <message>
        <source>the server refused it</source>
        <translation>伺服器拒絕了要求</translation>
    </message>
    <message>
        <source>the server did not send it</source>
        <translation>伺服器未傳送該檔案</translation>
    </message>
    <message>
        <source>the file could not be saved</source>
        <translation>無法儲存檔案</translation>
    </message>
    <message>
        <source>the download stopped</source>
        <translation>下載已停止</translation>
    </message>
</context>
<context>
    <name>QCefView</name>
    <message>
        <source>The page could not be loaded.</source>
        <translation>無法載入此頁面。</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>clear now&gt;</source>
        <translation>立即清除&gt;</translation>
    </message>
    <message>
        <source>of cache</source>
        <translation>快取</translation>
    </message>
</context>
<context>
    <name>QuestionDialog</name>
    <message>
        <source>Question Text?</source>
        <translation>確定嗎？</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
</context>
<context>
    <name>ReportAnIssue</name>
    <message>
        <source>Report an issue</source>
        <translation>回報問題</translation>
    </message>
    <message>
        <source>If the download fails, please report the issue to us. </source>
        <translation>如果下載失敗，請向我們回報問題。</translation>
    </message>
    <message>
        <source>The report will be sent to the support team</source>
        <translation>回報內容將傳送給支援團隊</translation>
    </message>
    <message>
        <source>Describe the issue in detail (max. 1,000 characters)</source>
        <translation>詳細描述問題（最多 1,000 個字元）</translation>
    </message>
    <message>
        <source>Write down your question (Not required)</source>
        <translation>寫下你的問題（選填）</translation>
    </message>
    <message>
        <source>Please leave your contact email address</source>
        <translation>請留下你的聯絡電子郵件</translation>
    </message>
    <message>
        <source>Enter your Email (Required)</source>
        <translation>輸入你的電子郵件（必填）</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>送出</translation>
    </message>
    <message>
        <source>Email can&apos;t be empty.</source>
        <translation>電子郵件不能空白。</translation>
    </message>
    <message>
        <source>Please enter a valid email address.</source>
        <translation>請輸入有效的電子郵件地址。</translation>
    </message>
    <message>
        <source>Network error. Please try again.</source>
        <translation>網路錯誤，請重試。</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>送出成功</translation>
    </message>
</context>
<context>
    <name>RequestLoginWd</name>
    <message>
        <source>Authorize TikTok to enable in-app search and unlock downloads</source>
        <translation>授權 TikTok 後即可在應用程式內搜尋，並下載</translation>
    </message>
    <message>
        <source>of favorites, liked videos, and private content.</source>
        <translation>收藏、喜歡的影片和私人內容。</translation>
    </message>
    <message>
        <source>You can only download your own Favorites.</source>
        <translation>只能下載你自己的收藏。</translation>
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
        <translation>此內容為私人內容或無法使用</translation>
    </message>
    <message>
        <source>Please authorize to unlock downloads of age-restricted</source>
        <translation>請授權以下載年齡限制影片、</translation>
    </message>
    <message>
        <source>videos, Watch Later, Liked videos, and other private content.</source>
        <translation>稍後觀看、喜歡的影片及其他私人內容。</translation>
    </message>
    <message>
        <source>After logging in, please search again to access the content.</source>
        <translation>登入後，請重新搜尋以存取該內容。</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>登入</translation>
    </message>
    <message>
        <source>No access to this content</source>
        <translation>無權存取此內容</translation>
    </message>
    <message>
        <source>Please kindly ask the uploader to grant you access, and</source>
        <translation>請聯絡上傳者為你開放存取權限，</translation>
    </message>
    <message>
        <source>then you can download it.</source>
        <translation>之後即可下載。</translation>
    </message>
</context>
<context>
    <name>SearchFormatColumns</name>
    <message>
        <source>Original Audio</source>
        <translation>原始音訊</translation>
    </message>
</context>
<context>
    <name>SearchHome</name>
    <message>
        <source>Search by song, artist, album, and lyrics.</source>
        <translation>依歌曲、歌手、專輯和歌詞搜尋。</translation>
    </message>
    <message>
        <source>Copy a music or video link, and click &quot;+ Paste URL&quot; to download.</source>
        <translation>複製音樂或影片連結，然後按一下「+ 貼上連結」下載。</translation>
    </message>
    <message>
        <source>Search by username, hashtag, or any term related to the topic you are interested in.</source>
        <translation>依使用者名稱、主題標籤或任何你感興趣的關鍵字搜尋。</translation>
    </message>
    <message>
        <source>Copy a TikTok URL, and click &quot;+ Paste&quot; to download.</source>
        <translation>複製 TikTok 連結，然後按一下「+ 貼上」下載。</translation>
    </message>
    <message>
        <source>Search for any video you want to download.</source>
        <translation>搜尋你想下載的任何影片。</translation>
    </message>
    <message>
        <source>Copy a video or music link, and click &quot;+ Paste URL&quot; to download.</source>
        <translation>複製影片或音樂連結，然後按一下「+ 貼上連結」下載。</translation>
    </message>
    <message>
        <source>Copy a video link, and click &quot;+ Paste URL&quot; to download.</source>
        <translation>複製影片連結，然後按一下「+ 貼上連結」下載。</translation>
    </message>
    <message>
        <source>Search for any content you want to download.</source>
        <translation>搜尋你想下載的任何內容。</translation>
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
        <translation>變更 </translation>
    </message>
    <message>
        <source>Download</source>
        <translation>下載</translation>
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
        <translation>下載</translation>
    </message>
    <message>
        <source>Failed to add.</source>
        <translation>新增失敗。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Change saved Folder</source>
        <translation>變更儲存資料夾</translation>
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
        <translation>音訊</translation>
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
        <translation>影片</translation>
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
        <translation>下載</translation>
    </message>
    <message>
        <source>The video has multiple language versions (audio tracks). Just choose your preferred one.</source>
        <translation>此影片有多個語言版本（音軌），請選擇你偏好的版本。</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>最佳</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>登入</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>重試</translation>
    </message>
    <message>
        <source>Failed to add.</source>
        <translation>新增失敗。</translation>
    </message>
    <message>
        <source>Change saved Folder</source>
        <translation>變更儲存資料夾</translation>
    </message>
    <message>
        <source>In library</source>
        <translation>已在媒體庫</translation>
    </message>
    <message numerus="yes">
        <source>%n tracks</source>
        <translation>
            <numerusform>%n 首歌曲</numerusform>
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
        <translation>重試</translation>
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
        <translation>搜尋記錄</translation>
    </message>
    <message>
        <source>Search History List</source>
        <translation>搜尋記錄</translation>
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
        <translation>找不到結果</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Please try different keywords or &lt;span style=&quot;color: %1;&quot;&gt;contact us &amp;gt;&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;請嘗試其他關鍵字或&lt;span style=&quot;color: %1;&quot;&gt;聯絡我們 &amp;gt;&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
        <translation>找不到結果</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;You&apos;ve entered an invalid URL or the site is not supported. &lt;br/&gt;Please enter some words to try again or &lt;span style=&quot;color: %1;&quot;&gt;contact us &amp;gt;&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;你輸入的連結無效或網站不受支援。&lt;br/&gt;請輸入關鍵字重試或&lt;span style=&quot;color: %1;&quot;&gt;聯絡我們 &amp;gt;&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>This channel has no videos.</source>
        <translation>此頻道沒有影片。</translation>
    </message>
    <message>
        <source>This user has not published any videos.</source>
        <translation>此使用者尚未發布任何影片。</translation>
    </message>
    <message>
        <source>This user&apos;s liked videos are private or empty.</source>
        <translation>此使用者喜歡的影片為私人或是空的。</translation>
    </message>
    <message>
        <source>This user&apos;s favorites are empty.</source>
        <translation>此使用者的收藏是空的。</translation>
    </message>
</context>
<context>
    <name>SearchPage</name>
    <message>
        <source>Selected</source>
        <translation>已選取</translation>
    </message>
    <message>
        <source>Some videos fail to load.</source>
        <translation>部分影片載入失敗。</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>重試</translation>
    </message>
    <message>
        <source>Show all &gt;</source>
        <translation>顯示全部 &gt;</translation>
    </message>
    <message>
        <source>No more results</source>
        <translation>沒有更多結果</translation>
    </message>
    <message>
        <source>Files are already downloaded.</source>
        <translation>檔案已下載。</translation>
    </message>
    <message>
        <source>Select to download.</source>
        <translation>選取後下載。</translation>
    </message>
    <message>
        <source> views</source>
        <translation> 次觀看</translation>
    </message>
    <message>
        <source>Download Hashtag</source>
        <translation>下載主題標籤</translation>
    </message>
    <message>
        <source>Download Playlist</source>
        <translation>下載播放清單</translation>
    </message>
    <message>
        <source>Authorize TikTok to enable in-app search and unlock</source>
        <translation>授權 TikTok 後即可在應用程式內搜尋，並下載</translation>
    </message>
    <message>
        <source>of Favorites, Liked, and private videos.</source>
        <translation>收藏、喜歡的影片和私人影片。</translation>
    </message>
    <message>
        <source>Log into your TikTok Account to Search</source>
        <translation>登入 TikTok 帳戶以搜尋</translation>
    </message>
    <message>
        <source>Download requires login to the source site.</source>
        <translation>需要登入來源網站才能下載。</translation>
    </message>
    <message>
        <source>This content is private or unavailable</source>
        <translation>此內容為私人內容或無法使用</translation>
    </message>
    <message>
        <source>Jamendo search is not set up</source>
        <translation>尚未設定 Jamendo 搜尋</translation>
    </message>
    <message>
        <source>It needs a Jamendo client id of your own: see the README.</source>
        <translation>需要你自己的 Jamendo 用戶端 ID：請參閱 README。</translation>
    </message>
    <message>
        <source>Search failed</source>
        <translation>搜尋失敗</translation>
    </message>
    <message>
        <source>The site&apos;s server failed (error %1).</source>
        <translation>網站伺服器發生錯誤（錯誤 %1）。</translation>
    </message>
    <message>
        <source>The site could not be reached.</source>
        <translation>無法連線到該網站。</translation>
    </message>
    <message>
        <source>%1 videos</source>
        <translation>%1 部影片</translation>
    </message>
    <message>
        <source>%1 posts</source>
        <translation>%1 則貼文</translation>
    </message>
    <message>
        <source>%1 photos</source>
        <translation>%1 張相片</translation>
    </message>
    <message>
        <source>%1 clips</source>
        <translation>%1 部短片</translation>
    </message>
    <message>
        <source>Files are already being downloaded.</source>
        <translation>檔案正在下載。</translation>
    </message>
    <message>
        <source>Files are already downloaded or being downloaded.</source>
        <translation>檔案已下載或正在下載。</translation>
    </message>
</context>
<context>
    <name>SearchPhotoSaver</name>
    <message>
        <source>Change saved Folder</source>
        <translation>變更儲存資料夾</translation>
    </message>
    <message>
        <source>Please check your network connection</source>
        <translation>請檢查你的網路連線</translation>
    </message>
    <message>
        <source>Download failed, please try again</source>
        <translation>下載失敗，請重試</translation>
    </message>
    <message>
        <source>Photo Added to local folder: </source>
        <translation>相片已儲存到本機資料夾：</translation>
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
        <translation>篩選</translation>
    </message>
    <message>
        <source>Batch Download</source>
        <translation>批次下載</translation>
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
        <translation>批次下載</translation>
    </message>
    <message>
        <source>Filters</source>
        <translation>篩選</translation>
    </message>
    <message>
        <source>Download Playlist</source>
        <translation>下載播放清單</translation>
    </message>
    <message>
        <source>Download Channel</source>
        <translation>下載頻道</translation>
    </message>
    <message>
        <source>Download Account</source>
        <translation>下載帳戶</translation>
    </message>
</context>
<context>
    <name>SettingAccountPage</name>
    <message>
        <source>Account</source>
        <translation>帳戶</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>電子郵件</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密碼</translation>
    </message>
</context>
<context>
    <name>SignupWindow</name>
    <message>
        <source>Parse Window</source>
        <translation>解析連結</translation>
    </message>
    <message>
        <source>Sign Up</source>
        <translation>註冊</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>電子郵件</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密碼</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>使用者名稱</translation>
    </message>
    <message>
        <source>Sign up for Free</source>
        <translation>免費註冊</translation>
    </message>
    <message>
        <source>By signing up, you agree to our Term of Use.</source>
        <translation>註冊即表示你同意我們的使用條款。</translation>
    </message>
    <message>
        <source>Already have an account? Log in &gt;</source>
        <translation>已有帳戶？登入 &gt;</translation>
    </message>
    <message>
        <source>Sign up successfully.</source>
        <translation>註冊成功。</translation>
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
        <translation>取消</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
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
        <translation>要結束直播下載嗎？</translation>
    </message>
    <message>
        <source>Don&apos;t remind me again.</source>
        <translation>不再提醒。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>確定</translation>
    </message>
</context>
<context>
    <name>TabHeadBtnContainerWd</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Open a new tab&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;開啟新分頁&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
        <translation>所有網站</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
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
        <translation>搜尋或貼上連結</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Paste URL&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;貼上連結&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Paste URL</source>
        <translation>貼上連結</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>登入</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Account&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;帳戶&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Help&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;說明&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Menu&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;選單&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;關閉&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>TranslateHelpDialog</name>
    <message>
        <source>Can you help us translate %1?</source>
        <translation>你能協助我們翻譯 %1 嗎？</translation>
    </message>
    <message>
        <source>Send Email</source>
        <translation>寄送電子郵件</translation>
    </message>
    <message>
        <source>Thank you for your interest in %1. It has been our goal to make our software as accessible as possible so that people who don&apos;t speak English can use it.</source>
        <translation>感謝你對 %1 的關注。我們一直致力讓軟體盡可能易於使用，讓不會說英文的人也能使用。</translation>
    </message>
    <message>
        <source>It&apos;s an honor to have a community of translators that enjoy helping others to understand it. We would be happy to see %1 in your language.</source>
        <translation>很榮幸擁有一群樂於幫助他人的翻譯者社群。我們很希望看到 %1 推出你的語言版本。</translation>
    </message>
    <message>
        <source>How to join us?</source>
        <translation>如何加入？</translation>
    </message>
    <message>
        <source>1. Send an email to our support team for the UI copywriting.
2. Translate and send it back to us.</source>
        <translation>1. 寄送電子郵件給支援團隊，索取介面文案。
2. 翻譯後寄回給我們。</translation>
    </message>
</context>
<context>
    <name>UcNormalLicense</name>
    <message>
        <source>User</source>
        <translation>使用者</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名稱</translation>
    </message>
    <message>
        <source>email@email</source>
        <translation>email@email</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>變更密碼</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>登出</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>帳戶</translation>
    </message>
</context>
<context>
    <name>Upgrade</name>
    <message>
        <source>You&apos;re on the latest version %1</source>
        <translation>你使用的已是最新版本 %1</translation>
    </message>
</context>
<context>
    <name>Upgrade10Dlg</name>
    <message>
        <source>Update</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>有可用的更新</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;b&gt;Release Notes:&lt;/b&gt;&lt;/p&gt;&lt;p&gt;&lt;b&gt;1. &lt;/b&gt;&lt;/p&gt;&lt;p&gt;&lt;b&gt;2.&lt;/b&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;b&gt;版本資訊：&lt;/b&gt;&lt;/p&gt;&lt;p&gt;&lt;b&gt;1. &lt;/b&gt;&lt;/p&gt;&lt;p&gt;&lt;b&gt;2.&lt;/b&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>稍後再說</translation>
    </message>
    <message>
        <source>A new version %1 is available. Would you like to update now?</source>
        <translation>新版本 %1 已推出，要立即更新嗎？</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;font-family:&apos;Poppins&apos;; font-size:14px;&quot;&gt;A new version 10.0.0 is available. Would you like to update now?&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;font-family:&apos;Poppins&apos;; font-size:14px;&quot;&gt;新版本 10.0.0 已推出，要立即更新嗎？&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>UpgradeChecking</name>
    <message>
        <source>Check for Updates</source>
        <translation>檢查更新</translation>
    </message>
    <message>
        <source>Checking for updates...</source>
        <translation>正在檢查更新...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>UpgradeFailed10Dlg</name>
    <message>
        <source>Update</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Update check failed</source>
        <translation>檢查更新失敗</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Click here to download &gt;</source>
        <translation>按一下這裡下載 &gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;font-family:&apos;Poppins&apos;; font-size:14px;&quot;&gt;Please try again, or you can manually download updates from our website.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;font-family:&apos;Poppins&apos;; font-size:14px;&quot;&gt;請重試，或從我們的網站手動下載更新。&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>UpgradeForce10Dlg</name>
    <message>
        <source>Upgrade Dialog</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Update Required</source>
        <translation>需要更新</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;b&gt;Release Notes:&lt;/b&gt;&lt;/p&gt;&lt;p&gt;&lt;b&gt;1. &lt;/b&gt;&lt;/p&gt;&lt;p&gt;&lt;b&gt;2.&lt;/b&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;b&gt;版本資訊：&lt;/b&gt;&lt;/p&gt;&lt;p&gt;&lt;b&gt;1. &lt;/b&gt;&lt;/p&gt;&lt;p&gt;&lt;b&gt;2.&lt;/b&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Exit will close %1 and stop update. 
Are you sure you want to exit?</source>
        <translation>結束會關閉 %1 並停止更新。
確定要結束嗎？</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;font-family:&apos;Poppins&apos;; font-size:14px;&quot;&gt;You are using an outdated version. Please update now to continue. It only takes a few moments.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;font-family:&apos;Poppins&apos;; font-size:14px;&quot;&gt;你使用的版本已過時，請立即更新以繼續使用。只需片刻即可完成。&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>UpgradeLatestVersion</name>
    <message>
        <source>Update Completed</source>
        <translation>更新完成</translation>
    </message>
    <message>
        <source>You&apos;re up to date!</source>
        <translation>已是最新版本！</translation>
    </message>
    <message>
        <source>You&apos;re on the latest version 10.0.1</source>
        <translation>你使用的已是最新版本 10.0.1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>You&apos;re on the latest version %1</source>
        <translation>你使用的已是最新版本 %1</translation>
    </message>
</context>
<context>
    <name>UpgradeProgress10Dlg</name>
    <message>
        <source>Update</source>
        <translation>更新</translation>
    </message>
</context>
<context>
    <name>UpgradeProgressForce10Dlg</name>
    <message>
        <source>Upgrade Dialog</source>
        <translation>更新</translation>
    </message>
</context>
<context>
    <name>UpgradeProgressForm</name>
    <message>
        <source>Downloading Updates</source>
        <translation>正在下載更新</translation>
    </message>
    <message>
        <source>Click here to download &gt;</source>
        <translation>按一下這裡下載 &gt;</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>失敗</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>重試</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;font-family:&apos;Poppins&apos;; font-size:14px;&quot;&gt;Available updates will be downloaded and installed automatically, or you can manually download updates from our website.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;font-family:&apos;Poppins&apos;; font-size:14px;&quot;&gt;可用的更新會自動下載並安裝，你也可以從我們的網站手動下載更新。&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>UpgradeProgressPanel</name>
    <message>
        <source>Run in Background</source>
        <translation>在背景執行</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>重試</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>安裝</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Update Installed</source>
        <translation>更新已安裝</translation>
    </message>
    <message>
        <source>The new version is installed. It starts the next time you open the program.</source>
        <translation>新版本已安裝，將在下次開啟程式時生效。</translation>
    </message>
    <message>
        <source>Ready to Install</source>
        <translation>準備安裝</translation>
    </message>
    <message>
        <source>The update package is in the folder that has just opened. Install it with your package manager.</source>
        <translation>更新套件位於剛開啟的資料夾中，請用套件管理程式安裝。</translation>
    </message>
    <message>
        <source>Install Failed</source>
        <translation>安裝失敗</translation>
    </message>
    <message>
        <source>The package manager could not be started.</source>
        <translation>無法啟動套件管理程式。</translation>
    </message>
    <message>
        <source>Install Cancelled</source>
        <translation>已取消安裝</translation>
    </message>
    <message>
        <source>The authorisation to install the update was refused.</source>
        <translation>安裝更新的授權遭拒。</translation>
    </message>
    <message>
        <source>The package manager stopped with error %1.</source>
        <translation>套件管理程式因錯誤 %1 而停止。</translation>
    </message>
    <message>
        <source>Downloading Updates</source>
        <translation>正在下載更新</translation>
    </message>
    <message>
        <source>The downloaded update did not match the published one and was deleted. Please try again, or download the update from our website.</source>
        <translation>下載的更新與發布的版本不符，已刪除。請重試，或從我們的網站下載更新。</translation>
    </message>
</context>
<context>
    <name>VideoMoreWd</name>
    <message>
        <source>Play Video</source>
        <translation>播放影片</translation>
    </message>
    <message>
        <source>Open file Location</source>
        <translation>開啟檔案位置</translation>
    </message>
    <message>
        <source>View source link</source>
        <translation>查看來源連結</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
</context>
<context>
    <name>VideoOperateWd</name>
    <message>
        <source>Play</source>
        <translation>播放</translation>
    </message>
    <message>
        <source>More operations</source>
        <translation>更多操作</translation>
    </message>
</context>
<context>
    <name>VimeoPwdDialog</name>
    <message>
        <source>Vimeo Password</source>
        <translation>Vimeo 密碼</translation>
    </message>
    <message>
        <source>Enter password</source>
        <translation>輸入密碼</translation>
    </message>
    <message>
        <source>The password you entered is incorrect. Please try again.</source>
        <translation>密碼錯誤，請重試。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Please enter a password.</source>
        <translation>請輸入密碼。</translation>
    </message>
    <message>
        <source>Password is required to access private videos. The password is only used to request an access token.</source>
        <translation>存取私人影片需要密碼。密碼僅用於要求存取權杖。</translation>
    </message>
</context>
<context>
    <name>VolumeWd</name>
    <message>
        <source>Unmute</source>
        <translation>取消靜音</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>靜音</translation>
    </message>
</context>
<context>
    <name>WebPageMessages</name>
    <message>
        <source>Save File</source>
        <translation>儲存檔案</translation>
    </message>
    <message>
        <source>Change file location</source>
        <translation>變更儲存位置</translation>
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
        <translation>1.04 億次觀看 - 2 年前</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>載入中...</translation>
    </message>
    <message>
        <source>Sign in to the site in the tab that opened, or try again.</source>
        <translation>請在開啟的分頁中登入該網站，或重試。</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>重試</translation>
    </message>
    <message>
        <source>Parsing failed</source>
        <translation>解析失敗</translation>
    </message>
    <message>
        <source>Please try again later.</source>
        <translation>請稍後重試。</translation>
    </message>
    <message>
        <source>Subtitles/Lyrics</source>
        <translation>字幕/歌詞</translation>
    </message>
    <message>
        <source>Audio Track</source>
        <translation>音軌</translation>
    </message>
    <message>
        <source>Change </source>
        <translation>變更 </translation>
    </message>
    <message>
        <source>Download</source>
        <translation>下載</translation>
    </message>
    <message>
        <source> views</source>
        <translation> 次觀看</translation>
    </message>
    <message>
        <source>None</source>
        <translation>無</translation>
    </message>
    <message>
        <source>Original Audio</source>
        <translation>原始音訊</translation>
    </message>
    <message>
        <source>Change saved Folder</source>
        <translation>變更儲存資料夾</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>變更</translation>
    </message>
    <message>
        <source>Open the site in Browse</source>
        <translation>在「瀏覽」中開啟網站</translation>
    </message>
    <message>
        <source>Sign-in needed</source>
        <translation>需要登入</translation>
    </message>
    <message>
        <source>This page is for signed-in members: sign in to the site, then retry.</source>
        <translation>此頁面僅供已登入的會員瀏覽：請登入該網站後重試。</translation>
    </message>
    <message>
        <source>No media here</source>
        <translation>此處沒有媒體</translation>
    </message>
    <message>
        <source>This link is not media. Open a page that plays the video or audio, then retry.</source>
        <translation>此連結不是媒體。請開啟正在播放影片或音訊的頁面，然後重試。</translation>
    </message>
</context>
<context>
    <name>checkupdatedlg</name>
    <message>
        <source>check update</source>
        <translation>檢查更新</translation>
    </message>
    <message>
        <source>Checking for Updates ...</source>
        <translation>正在檢查更新...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>You&apos;re up to date!</source>
        <translation>已是最新版本！</translation>
    </message>
</context>
<context>
    <name>downloadSettingFrame</name>
    <message>
        <source>One-Click Download</source>
        <translation>一鍵下載</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>格式</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>品質</translation>
    </message>
    <message>
        <source>Some videos might not have the quality you choose. In this case, the videos will be downloaded in the closest quality to your set.</source>
        <translation>部分影片可能沒有你選擇的品質，此時將以最接近的品質下載。</translation>
    </message>
    <message>
        <source>Subtitles/Lyrics</source>
        <translation>字幕/歌詞</translation>
    </message>
    <message>
        <source>Choose a subtitle language to download (if available).</source>
        <translation>選擇要下載的字幕語言（如有）。</translation>
    </message>
    <message>
        <source>Audio Track</source>
        <translation>音軌</translation>
    </message>
    <message>
        <source>Choose an audio language to download (if available).</source>
        <translation>選擇要下載的音訊語言（如有）。</translation>
    </message>
    <message>
        <source>Max download tasks</source>
        <translation>最大同時下載數</translation>
    </message>
    <message>
        <source>For YouTube download: High intensity can improve speed but may lead to a temporary IP block.</source>
        <translation>YouTube 下載提示：提高同時下載數可以加快速度，但可能導致 IP 遭暫時封鎖。</translation>
    </message>
    <message>
        <source>Skip duplicates in playlists and search results</source>
        <translation>略過播放清單和搜尋結果中的重複項目</translation>
    </message>
    <message>
        <source>Skip downloaded files during bulk download</source>
        <translation>批次下載時略過已下載的檔案</translation>
    </message>
    <message>
        <source>Resume interrupted downloads when the app starts</source>
        <translation>程式啟動時繼續中斷的下載</translation>
    </message>
    <message>
        <source>Output Folder</source>
        <translation>輸出資料夾</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>變更</translation>
    </message>
    <message>
        <source>Download Lyric</source>
        <translation>下載歌詞</translation>
    </message>
    <message>
        <source>Save lyrics as local files</source>
        <translation>將歌詞儲存為本機檔案</translation>
    </message>
    <message>
        <source>Save Lyrics to ID3 Tags (USLT formats)</source>
        <translation>將歌詞寫入 ID3 標籤（USLT 格式）</translation>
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
        <translation>特色</translation>
    </message>
    <message>
        <source>Upload Date</source>
        <translation>上傳日期</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>長度</translation>
    </message>
</context>
<context>
    <name>generalSettingFrame</name>
    <message>
        <source>Download Location</source>
        <translation>下載位置</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>變更</translation>
    </message>
    <message>
        <source>Clear Cache</source>
        <translation>清除快取</translation>
    </message>
    <message>
        <source>Save disk space without deleting the downloaded files.</source>
        <translation>釋放磁碟空間，不會刪除已下載的檔案。</translation>
    </message>
    <message>
        <source>94.00 MB of cache, clear now&gt;</source>
        <translation>94.00 MB 快取，立即清除&gt;</translation>
    </message>
    <message>
        <source>Program runs on startup</source>
        <translation>開機時啟動程式</translation>
    </message>
    <message>
        <source>Hide adult websites within the program</source>
        <translation>在程式中隱藏成人網站</translation>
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
        <translation>加入格式轉換</translation>
    </message>
    <message>
        <source>Add to Compressor</source>
        <translation>加入壓縮</translation>
    </message>
    <message>
        <source>Add to Trimmer</source>
        <translation>加入剪輯</translation>
    </message>
    <message>
        <source>Add to Merger</source>
        <translation>加入合併</translation>
    </message>
</context>
<context>
    <name>notification_stttingClass</name>
    <message>
        <source>When close the panel</source>
        <translation>關閉面板時</translation>
    </message>
    <message>
        <source>Notification</source>
        <translation>通知</translation>
    </message>
    <message>
        <source>Show notification when download is finished</source>
        <translation>下載完成時顯示通知</translation>
    </message>
    <message>
        <source>Minimize to system tray when application is closed</source>
        <translation>關閉程式時最小化到系統匣</translation>
    </message>
    <message>
        <source>Display all adult content</source>
        <translation>顯示所有成人內容</translation>
    </message>
</context>
<context>
    <name>parseWindow</name>
    <message>
        <source>Parse Window</source>
        <translation>解析連結</translation>
    </message>
    <message>
        <source>Downloader</source>
        <translation>下載器</translation>
    </message>
    <message>
        <source>Paste video URL here.</source>
        <translation>在此貼上影片連結。</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>格式</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>品質</translation>
    </message>
    <message>
        <source>Advanced Setting</source>
        <translation>進階設定</translation>
    </message>
    <message>
        <source>Download subtitles if available</source>
        <translation>下載字幕（如有）</translation>
    </message>
    <message>
        <source>Hide thumbnails of adult videos when search &amp;&amp; downloading</source>
        <translation>搜尋和下載時隱藏成人影片縮圖</translation>
    </message>
    <message>
        <source>File Location: </source>
        <translation>儲存位置：</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>變更</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>下載</translation>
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
        <translation>按一下貼上連結</translation>
    </message>
</context>
<context>
    <name>repair_dialog</name>
    <message>
        <source>Please describe your problem and attach the screenshot, so we can help you solve the problem.</source>
        <translation>請描述你的問題並附上螢幕截圖，以便我們協助你解決。</translation>
    </message>
    <message>
        <source>fixing youtube downloads</source>
        <translation>正在修復 YouTube 下載</translation>
    </message>
    <message>
        <source>YouTube downloads are temporarily unavailable due to recent changes on the YouTube platform.
We&apos;re urgently updating our system to restore this feature ASAP. Thanks for your patience.</source>
        <translation>由於 YouTube 平台近期的變動，YouTube 下載暫時無法使用。
我們正緊急更新系統，以盡快恢復此功能，感謝你耐心等候。</translation>
    </message>
    <message>
        <source>Got It</source>
        <translation>知道了</translation>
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
        <translation>載入中...</translation>
    </message>
    <message>
        <source>Parsing failed</source>
        <translation>解析失敗</translation>
    </message>
    <message>
        <source>Please log in to your YouTube account and try again.</source>
        <translation>請登入你的 YouTube 帳戶後重試。</translation>
    </message>
    <message>
        <source>Please try again later.</source>
        <translation>請稍後重試。</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>重試</translation>
    </message>
    <message>
        <source>Subtitles/Lyrics</source>
        <translation>字幕/歌詞</translation>
    </message>
    <message>
        <source>Audio Track</source>
        <translation>音軌</translation>
    </message>
    <message>
        <source>C:/Users/Administrator/AppData/Local/Tunebrook/storage/ </source>
        <translation>C:/Users/Administrator/AppData/Local/Tunebrook/storage/ </translation>
    </message>
    <message>
        <source>Change </source>
        <translation>變更 </translation>
    </message>
    <message>
        <source>Download</source>
        <translation>下載</translation>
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
        <translation>自訂儲存</translation>
    </message>
    <message>
        <source>General</source>
        <translation>一般</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>下載</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>帳戶</translation>
    </message>
    <message>
        <source>Genres</source>
        <translation>類型</translation>
    </message>
    <message>
        <source>Notification</source>
        <translation>通知</translation>
    </message>
</context>
</TS>
