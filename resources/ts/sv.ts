<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Version:</source>
        <translation>Version:</translation>
    </message>
    <message>
        <source>Updated: </source>
        <translation>Uppdaterad: </translation>
    </message>
    <message>
        <source>Check for Updates &gt;</source>
        <translation>Sök efter uppdateringar &gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;font-size:14px;&quot;&gt;%1 is available on Windows, macOS. &lt;/span&gt;&lt;span style=&quot;font-size:14px; color: %2; &quot;&gt;Learn More &amp;gt;&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;font-size:14px;&quot;&gt;%1 finns för Windows och macOS. &lt;/span&gt;&lt;span style=&quot;font-size:14px; color: %2; &quot;&gt;Läs mer &amp;gt;&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;font-size:14px;font-family: &apos;Poppins&apos;, &apos;Microsoft YaHei&apos;;&quot;&gt;%2 is available on Windows, macOS and Android. &lt;/span&gt;&lt;span style=&quot;font-size:14px;                                 color:%1;font-family: &apos;Poppins&apos;, &apos;Microsoft YaHei&apos;;&quot;&gt;Learn More &amp;gt;&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;font-size:14px;font-family: &apos;Poppins&apos;, &apos;Microsoft YaHei&apos;;&quot;&gt;%2 finns för Windows, macOS och Android. &lt;/span&gt;&lt;span style=&quot;font-size:14px;                                 color:%1;font-family: &apos;Poppins&apos;, &apos;Microsoft YaHei&apos;;&quot;&gt;Läs mer &amp;gt;&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>AccountDialog</name>
    <message>
        <source>No answer came from the server, but the change may have been made. Please check your account before trying again.</source>
        <translation>Inget svar kom från servern, men ändringen kan ha genomförts. Kontrollera ditt konto innan du försöker igen.</translation>
    </message>
</context>
<context>
    <name>ActivateAccountWindow</name>
    <message>
        <source>Set Password</source>
        <translation>Ange lösenord</translation>
    </message>
    <message>
        <source>Your account does not have a password yet.</source>
        <translation>Ditt konto har inget lösenord än.</translation>
    </message>
    <message>
        <source>Please set one to log in on other devices.</source>
        <translation>Ange ett för att kunna logga in på andra enheter.</translation>
    </message>
</context>
<context>
    <name>AutoCloseFailedBox</name>
    <message>
        <source>Message</source>
        <translation>Meddelande</translation>
    </message>
    <message>
        <source>Share link copied.</source>
        <translation>Delningslänken har kopierats.</translation>
    </message>
</context>
<context>
    <name>AutoCloseFloatTip</name>
    <message>
        <source>Message</source>
        <translation>Meddelande</translation>
    </message>
    <message>
        <source>Click here to select multiple items you want to download.</source>
        <translation>Klicka här för att välja flera objekt att ladda ner.</translation>
    </message>
    <message>
        <source>Select to download</source>
        <translation>Välj för att ladda ner</translation>
    </message>
    <message>
        <source>Learn how to download directly with the web browser.</source>
        <translation>Så laddar du ner direkt med webbläsaren.</translation>
    </message>
    <message>
        <source>Download Hi-Res audio or HD video here.</source>
        <translation>Ladda ner Hi-Res-ljud eller HD-video här.</translation>
    </message>
</context>
<context>
    <name>AutoCloseMessageBox</name>
    <message>
        <source>Message</source>
        <translation>Meddelande</translation>
    </message>
    <message>
        <source>Share link copied.</source>
        <translation>Delningslänken har kopierats.</translation>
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
        <translation>104 milj. visningar – för 2 år sedan</translation>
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
        <translation>104 milj. visningar – för 2 år sedan</translation>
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
        <translation>Valda</translation>
    </message>
</context>
<context>
    <name>BatchPage</name>
    <message>
        <source> views - </source>
        <translation> visningar – </translation>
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
        <translation>Format</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Kvalitet</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
    <message>
        <source>File Location:</source>
        <translation>Filplats:</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Ändra</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Ladda ner</translation>
    </message>
    <message>
        <source>Skip downloaded</source>
        <translation>Hoppa över nedladdade</translation>
    </message>
    <message>
        <source>Change saved Folder</source>
        <translation>Ändra sparmapp</translation>
    </message>
</context>
<context>
    <name>CefBrowserWidget</name>
    <message>
        <source>At most %1 tabs can be open: close one to open another.</source>
        <translation>Högst %1 flikar kan vara öppna: stäng en för att öppna en ny.</translation>
    </message>
    <message>
        <source>Pop-up blocked</source>
        <translation>Popup-fönster blockerat</translation>
    </message>
    <message>
        <source>A page is not answering, and the other pages wait for it. End the page?</source>
        <translation>En sida svarar inte och de andra sidorna väntar på den. Avsluta sidan?</translation>
    </message>
    <message>
        <source>The page &quot;%1&quot; is not answering, and the other pages wait for it. End the page?</source>
        <translation>Sidan ”%1” svarar inte och de andra sidorna väntar på den. Avsluta sidan?</translation>
    </message>
    <message>
        <source>End the page</source>
        <translation>Avsluta sidan</translation>
    </message>
    <message>
        <source>Wait</source>
        <translation>Vänta</translation>
    </message>
</context>
<context>
    <name>ChangeDefaultPasswordWindow</name>
    <message>
        <source>Change Default Password</source>
        <translation>Ändra standardlösenord</translation>
    </message>
    <message>
        <source>You are currently logged in with the default password.</source>
        <translation>Du är inloggad med standardlösenordet.</translation>
    </message>
    <message>
        <source>Please change it to keep your account safe.</source>
        <translation>Ändra det för att skydda ditt konto.</translation>
    </message>
    <message>
        <source>New Password</source>
        <translation>Nytt lösenord</translation>
    </message>
    <message>
        <source>Password must be 6-18 characters</source>
        <translation>Lösenordet måste ha 6–18 tecken</translation>
    </message>
    <message>
        <source>Confirm New Password</source>
        <translation>Bekräfta nytt lösenord</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Skicka</translation>
    </message>
    <message>
        <source>Changed successfully.</source>
        <translation>Ändringen har sparats.</translation>
    </message>
</context>
<context>
    <name>ChangeEmailWindow</name>
    <message>
        <source>Change email address</source>
        <translation>Ändra e-postadress</translation>
    </message>
    <message>
        <source>You can only change your email address once a 
month. Password is required for verification.</source>
        <translation>Du kan bara ändra din e-postadress en gång i 
månaden. Lösenordet krävs för verifiering.</translation>
    </message>
    <message>
        <source>Current email</source>
        <translation>Nuvarande e-post</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-post</translation>
    </message>
    <message>
        <source>New email</source>
        <translation>Ny e-post</translation>
    </message>
    <message>
        <source>Current password</source>
        <translation>Nuvarande lösenord</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Skicka</translation>
    </message>
    <message>
        <source>Your email has been changed.</source>
        <translation>Din e-postadress har ändrats.</translation>
    </message>
</context>
<context>
    <name>ChangePasswordWindow</name>
    <message>
        <source>Change password</source>
        <translation>Ändra lösenord</translation>
    </message>
    <message>
        <source>Current password</source>
        <translation>Nuvarande lösenord</translation>
    </message>
    <message>
        <source>Enter your current password</source>
        <translation>Ange ditt nuvarande lösenord</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>Nytt lösenord</translation>
    </message>
    <message>
        <source>Use 6 or more characters</source>
        <translation>Använd minst 6 tecken</translation>
    </message>
    <message>
        <source>Confirm new password</source>
        <translation>Bekräfta nytt lösenord</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Skicka</translation>
    </message>
    <message>
        <source>Your password has been changed.</source>
        <translation>Ditt lösenord har ändrats.</translation>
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
        <translation>Rensa webbinformation</translation>
    </message>
    <message>
        <source>Removes the pages and pictures the built-in browser keeps to load sites faster, and its history of visited links.</source>
        <translation>Tar bort sidor och bilder som den inbyggda webbläsaren sparar för att läsa in webbplatser snabbare, samt historiken över besökta länkar.</translation>
    </message>
    <message>
        <source>Also remove cookies and site data (signs you out of most sites)</source>
        <translation>Ta även bort cookies och webbplatsdata (loggar ut dig från de flesta webbplatser)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Rensa</translation>
    </message>
</context>
<context>
    <name>CloseTipDialog</name>
    <message>
        <source>Minimize to system tray</source>
        <translation>Minimera till meddelandefältet</translation>
    </message>
    <message>
        <source>Close application</source>
        <translation>Avsluta programmet</translation>
    </message>
    <message>
        <source>Don&apos;t show this again</source>
        <translation>Visa inte igen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Exit Reminder</source>
        <translation>Påminnelse vid avslut</translation>
    </message>
    <message>
        <source>Close Tip Dialog</source>
        <translation>Vid stängning</translation>
    </message>
    <message>
        <source>You want to:</source>
        <translation>Vad vill du göra?</translation>
    </message>
</context>
<context>
    <name>DeleteMessageBox</name>
    <message>
        <source>Delete</source>
        <translation>Ta bort</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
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
        <translation>Inget program kunde öppna ”%1”</translation>
    </message>
    <message>
        <source>No program could open the folder &quot;%1&quot;</source>
        <translation>Inget program kunde öppna mappen ”%1”</translation>
    </message>
</context>
<context>
    <name>DiskFullDialog</name>
    <message>
        <source>Disk Full Dialog</source>
        <translation>Disken är full</translation>
    </message>
    <message>
        <source>Insufficient disk space. Continuing may cause a crash or download failure. Do you want to change the download path?</source>
        <translation>Otillräckligt diskutrymme. Om du fortsätter kan programmet krascha eller nedladdningar misslyckas. Vill du ändra nedladdningsplats?</translation>
    </message>
    <message>
        <source>Don&apos;t show this again</source>
        <translation>Visa inte igen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nej</translation>
    </message>
    <message>
        <source>The disk of Tunebrook&apos;s data folder, where unfinished downloads are kept, is full:
%1
Free some space there, then retry the downloads.</source>
        <translation>Disken för Tunebrooks datamapp, där ofullständiga nedladdningar sparas, är full:
%1
Frigör utrymme där och försök sedan med nedladdningarna igen.</translation>
    </message>
</context>
<context>
    <name>DownloadCompleteTips</name>
    <message>
        <source>Download complete</source>
        <translation>Nedladdningen är klar</translation>
    </message>
    <message>
        <source>File download completed.</source>
        <translation>Filen har laddats ner.</translation>
    </message>
    <message>
        <source>Click to check &gt;</source>
        <translation>Klicka för att visa &gt;</translation>
    </message>
</context>
<context>
    <name>DownloadManager</name>
    <message>
        <source>%1 downloaded.</source>
        <translation>%1 har laddats ner.</translation>
    </message>
    <message>
        <source>Show in folder</source>
        <translation>Visa i mapp</translation>
    </message>
    <message>
        <source>Downloading %1: %2 %</source>
        <translation>Laddar ner %1: %2 %</translation>
    </message>
    <message>
        <source>Downloading %1: %2</source>
        <translation>Laddar ner %1: %2</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>%1 was not downloaded: %2.</source>
        <translation>%1 laddades inte ner: %2.</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Försök igen</translation>
    </message>
</context>
<context>
    <name>DownloadSetting</name>
    <message>
        <source>Best Quality</source>
        <translation>Bästa kvalitet</translation>
    </message>
    <message>
        <source>1 Task</source>
        <translation>1 uppgift</translation>
    </message>
    <message>
        <source>%1 Tasks</source>
        <translation>%1 uppgifter</translation>
    </message>
    <message>
        <source>High intensity might increase overall download performance but it may also lead to temporary IP address ban by YouTube.</source>
        <translation>Hög intensitet kan snabba upp nedladdningarna, men kan också leda till att YouTube tillfälligt spärrar din IP-adress.</translation>
    </message>
    <message>
        <source>Select Save Location</source>
        <translation>Välj sparplats</translation>
    </message>
    <message>
        <source>This folder cannot be written to. Please choose another one.</source>
        <translation>Det går inte att skriva till den här mappen. Välj en annan.</translation>
    </message>
</context>
<context>
    <name>DownloadWarningWd</name>
    <message>
        <source>For YouTube download: Downloading too many videos in a short time may result in a temporary IP block by YouTube. We recommend limiting your total downloads(e.g., under 500 per day) and reducing the maximum number of Max download tasks(e.g., 3 or fewer).</source>
        <translation>YouTube-nedladdningar: Om du laddar ner för många videor på kort tid kan YouTube tillfälligt spärra din IP-adress. Vi rekommenderar att du begränsar antalet nedladdningar (t.ex. under 500 per dag) och sänker maximalt antal samtidiga nedladdningar (t.ex. 3 eller färre).</translation>
    </message>
</context>
<context>
    <name>DownloadedMainWd</name>
    <message>
        <source>All</source>
        <translation>Alla</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Musik</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Bild</translation>
    </message>
</context>
<context>
    <name>DownloadedMenu</name>
    <message>
        <source>Downloaded Menu</source>
        <translation>Menyn Nedladdat</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Spela upp</translation>
    </message>
    <message>
        <source>Add to Playlist</source>
        <translation>Lägg till i spellista</translation>
    </message>
    <message>
        <source>Open File Location</source>
        <translation>Öppna filplats</translation>
    </message>
    <message>
        <source>Open Link in Browse</source>
        <translation>Öppna länk i webbläsaren</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>Kopiera länk</translation>
    </message>
    <message>
        <source>Auto-Fix MP3 Tags↗</source>
        <translation>Rätta MP3-taggar automatiskt↗</translation>
    </message>
    <message>
        <source>Find Song Lyrics↗</source>
        <translation>Hitta låttext↗</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Ta bort</translation>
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
        <translation>Status</translation>
    </message>
    <message>
        <source>File does not exist</source>
        <translation>Filen finns inte</translation>
    </message>
    <message>
        <source>Open File Location</source>
        <translation>Öppna filplats</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Mer</translation>
    </message>
    <message>
        <source>No lyrics</source>
        <translation>Ingen låttext</translation>
    </message>
    <message>
        <source>No subtitles</source>
        <translation>Inga undertexter</translation>
    </message>
    <message>
        <source>The lyrics could not be downloaded with this song.</source>
        <translation>Låttexten kunde inte laddas ner med den här låten.</translation>
    </message>
    <message>
        <source>The subtitles could not be downloaded with this video.</source>
        <translation>Undertexterna kunde inte laddas ner med den här videon.</translation>
    </message>
</context>
<context>
    <name>DownloadingMenu</name>
    <message>
        <source>Downloading Menu</source>
        <translation>Menyn Laddar ner</translation>
    </message>
    <message>
        <source>End Download</source>
        <translation>Avsluta nedladdning</translation>
    </message>
    <message>
        <source>Open Link in Browse</source>
        <translation>Öppna länk i webbläsaren</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>Kopiera länk</translation>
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
        <translation>Avsluta nedladdning</translation>
    </message>
    <message>
        <source>Open link in Browser</source>
        <translation>Öppna länk i webbläsaren</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>Kopiera länk</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Ta bort</translation>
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
        <translation>LIVE</translation>
    </message>
    <message>
        <source>status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Logga in</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Pausad</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stoppa</translation>
    </message>
    <message>
        <source>End Download</source>
        <translation>Avsluta nedladdning</translation>
    </message>
    <message>
        <source>Waiting in queue</source>
        <translation>I kö</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Converting music</source>
        <translation>Konverterar musik</translation>
    </message>
    <message>
        <source>Mergeing video</source>
        <translation>Sammanfogar video</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Ladda ner</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Ta bort</translation>
    </message>
    <message>
        <source>Download requires login to the source site.</source>
        <translation>Nedladdningen kräver inloggning på källwebbplatsen.</translation>
    </message>
    <message>
        <source>This is a private video.</source>
        <translation>Det här är en privat video.</translation>
    </message>
    <message>
        <source>No access to this content.</source>
        <translation>Ingen åtkomst till det här innehållet.</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Fel: %1</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Försök igen</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Rapportera</translation>
    </message>
    <message>
        <source>Not enough disk space</source>
        <translation>Otillräckligt diskutrymme</translation>
    </message>
    <message>
        <source>Sign-in needed (%1)</source>
        <translation>Inloggning krävs (%1)</translation>
    </message>
    <message>
        <source>Open the site in Browse</source>
        <translation>Öppna webbplatsen i Bläddra</translation>
    </message>
    <message>
        <source>Chosen audio language not offered: original audio</source>
        <translation>Valt språk saknas: originalljud</translation>
    </message>
    <message>
        <source>The stream has no audio in the language you chose, so its original audio is downloaded.</source>
        <translation>Strömmen har inget ljud på det valda språket, så originalljudet laddas ner.</translation>
    </message>
    <message>
        <source>Certificate Not Trusted</source>
        <translation>Certifikatet är inte betrott</translation>
    </message>
    <message>
        <source>The server sent something that is not this media</source>
        <translation>Servern skickade inte den här mediefilen</translation>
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
        <translation>Laddar ner (</translation>
    </message>
    <message>
        <source>Max download tasks:</source>
        <translation>Max antal nedladdningar:</translation>
    </message>
    <message>
        <source>Start All</source>
        <translation>Starta alla</translation>
    </message>
    <message>
        <source>Pause All</source>
        <translation>Pausa alla</translation>
    </message>
    <message>
        <source>Boost Speed</source>
        <translation>Öka hastighet</translation>
    </message>
    <message>
        <source>Waiting in queue</source>
        <translation>I kö</translation>
    </message>
    <message>
        <source>Converting music ...</source>
        <translation>Konverterar musik…</translation>
    </message>
    <message>
        <source>Merging video ...</source>
        <translation>Sammanfogar video…</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Pausad</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stoppa</translation>
    </message>
    <message>
        <source>Do you really want to delete the list?</source>
        <translation>Vill du verkligen ta bort listan?</translation>
    </message>
    <message>
        <source>1 Task</source>
        <translation>1 uppgift</translation>
    </message>
    <message>
        <source>2 Tasks</source>
        <translation>2 uppgifter</translation>
    </message>
    <message>
        <source>3 Tasks</source>
        <translation>3 uppgifter</translation>
    </message>
    <message>
        <source>4 Tasks</source>
        <translation>4 uppgifter</translation>
    </message>
    <message>
        <source>5 Tasks</source>
        <translation>5 uppgifter</translation>
    </message>
    <message>
        <source>6 Tasks</source>
        <translation>6 uppgifter</translation>
    </message>
    <message>
        <source>Change file location</source>
        <translation>Ändra filplats</translation>
    </message>
    <message>
        <source>Changed successfully.</source>
        <translation>Ändringen har sparats.</translation>
    </message>
    <message>
        <source>Your current download location is</source>
        <translation>Din nuvarande nedladdningsplats är</translation>
    </message>
    <message>
        <source>You can change it in the Settings.</source>
        <translation>Du kan ändra den i Inställningar.</translation>
    </message>
    <message>
        <source>Open File Location</source>
        <translation>Öppna filplats</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Ta bort alla</translation>
    </message>
    <message>
        <source>For YouTube download: High intensity can improve speed but may lead to a temporary IP block</source>
        <translation>YouTube-nedladdningar: Hög intensitet kan öka hastigheten men kan leda till en tillfällig IP-spärr</translation>
    </message>
    <message>
        <source>Do you really want to delete this recording?</source>
        <translation>Vill du verkligen ta bort den här inspelningen?</translation>
    </message>
    <message>
        <source>Waiting for the network</source>
        <translation>Väntar på nätverket</translation>
    </message>
    <message>
        <source>Waiting for the server</source>
        <translation>Väntar på servern</translation>
    </message>
    <message>
        <source>Waiting for the proxy</source>
        <translation>Väntar på proxyservern</translation>
    </message>
    <message>
        <source>The site is sending very slowly</source>
        <translation>Webbplatsen skickar mycket långsamt</translation>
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
        <translation>Längd</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alla</translation>
    </message>
    <message>
        <source>Under 4 minutes</source>
        <translation>Under 4 minuter</translation>
    </message>
    <message>
        <source>4 - 20 minutes</source>
        <translation>4–20 minuter</translation>
    </message>
    <message>
        <source>Over 20 minutes</source>
        <translation>Över 20 minuter</translation>
    </message>
    <message>
        <source>Upload Date</source>
        <translation>Uppladdningsdatum</translation>
    </message>
    <message>
        <source>This week</source>
        <translation>Den här veckan</translation>
    </message>
    <message>
        <source>This month</source>
        <translation>Den här månaden</translation>
    </message>
    <message>
        <source>This year</source>
        <translation>I år</translation>
    </message>
</context>
<context>
    <name>ForgetpwdWindow</name>
    <message>
        <source>Parse Window</source>
        <translation>Glömt lösenord</translation>
    </message>
    <message>
        <source>Forget Password</source>
        <translation>Glömt lösenord</translation>
    </message>
    <message>
        <source>Don&apos;t worry. We will send an email to help you reset your password.</source>
        <translation>Ingen fara. Vi skickar ett e-postmeddelande som hjälper dig att återställa lösenordet.</translation>
    </message>
    <message>
        <source> Please enter your registered Email</source>
        <translation> Ange din registrerade e-postadress</translation>
    </message>
    <message>
        <source>Send Email</source>
        <translation>Skicka e-post</translation>
    </message>
    <message>
        <source> Return to Login</source>
        <translation> Tillbaka till inloggningen</translation>
    </message>
    <message>
        <source>Please check your inbox/spam to reset password.</source>
        <translation>Kontrollera inkorgen/skräpposten för att återställa lösenordet.</translation>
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
        <translation>Du är nu i helskärmsläge. Tryck på ESC för att avsluta!</translation>
    </message>
</context>
<context>
    <name>GeneralSetting</name>
    <message>
        <source>%1 MB of cache cleaned.</source>
        <translation>%1 MB cache har rensats.</translation>
    </message>
    <message>
        <source>Select Save Location</source>
        <translation>Välj sparplats</translation>
    </message>
    <message>
        <source>This folder cannot be written to. Please choose another one.</source>
        <translation>Det går inte att skriva till den här mappen. Välj en annan.</translation>
    </message>
    <message>
        <source>The start with the desktop session could not be changed.</source>
        <translation>Det gick inte att ändra start med skrivbordssessionen.</translation>
    </message>
    <message>
        <source>%1 MB of cache cleaned. Site sign-ins were cleared too.</source>
        <translation>%1 MB cache rensad. Inloggningar på webbplatser rensades också.</translation>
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
        <translation>Tips 1. Klicka på ”MP4” eller ”MP3” för att ladda ner direkt enligt dina inställningar.</translation>
    </message>
    <message>
        <source>How to download</source>
        <translation>Så laddar du ner</translation>
    </message>
    <message>
        <source>How to Download?</source>
        <translation>Hur laddar jag ner?</translation>
    </message>
    <message>
        <source>Type songs, artists, albums, or lyrics. Then, click on the Search button.</source>
        <translation>Skriv låtar, artister, album eller låttexter. Klicka sedan på Sök.</translation>
    </message>
    <message>
        <source>Got it!</source>
        <translation>Uppfattat!</translation>
    </message>
    <message>
        <source>Tip 1. Click &quot;MP3&quot; or &quot;MP4&quot; button to download directly according to your Settings.</source>
        <translation>Tips 1. Klicka på ”MP3” eller ”MP4” för att ladda ner direkt enligt dina inställningar.</translation>
    </message>
    <message>
        <source>Tip 2. Click &quot;Download&quot; button to select formats and quality, and download.</source>
        <translation>Tips 2. Klicka på ”Ladda ner” för att välja format och kvalitet och ladda ner.</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Have question? Go to &lt;span style=&quot;text-decoration: underline;&quot;&gt;Help Center&lt;/span&gt; &amp;gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Har du frågor? Gå till &lt;span style=&quot;text-decoration: underline;&quot;&gt;Hjälpcenter&lt;/span&gt; &amp;gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Search by username, hashtag, or any term related to the topic you are interested in.</source>
        <translation>Sök på användarnamn, hashtagg eller valfritt ord som rör ämnet du är intresserad av.</translation>
    </message>
    <message>
        <source>Search by keywords or paste URLs. Then, click on the Search button.</source>
        <translation>Sök med nyckelord eller klistra in länkar. Klicka sedan på Sök.</translation>
    </message>
</context>
<context>
    <name>HowToDownloadForSearch</name>
    <message>
        <source>OK, I see.</source>
        <translation>OK, jag förstår.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Inställningar</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Bästa</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;font-size:16px;&quot;&gt;Click &quot;%3&lt;span style=&quot;font-size:16px;&quot;&gt;&quot; to download with just one-click. Your current format and quality are %1 and %2.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;font-size:16px;&quot;&gt;Klicka på ”%3&lt;span style=&quot;font-size:16px;&quot;&gt;” för att ladda ner med ett klick. Nuvarande format är %1 och kvalitet %2.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>HowToDownloadForSites10</name>
    <message>
        <source>How to download from sites</source>
        <translation>Ladda ner från webbplatser</translation>
    </message>
    <message>
        <source>Got it!</source>
        <translation>Uppfattat!</translation>
    </message>
    <message>
        <source>How to Download from Supported Sites?</source>
        <translation>Hur laddar jag ner från webbplatser som stöds?</translation>
    </message>
    <message>
        <source>Go to the site you&apos;re interested in.</source>
        <translation>Gå till webbplatsen du är intresserad av.</translation>
    </message>
    <message>
        <source>Play the video or audio you want to download.</source>
        <translation>Spela upp videon eller ljudet du vill ladda ner.</translation>
    </message>
    <message>
        <source>Click on the download button and then select format and quality.</source>
        <translation>Klicka på nedladdningsknappen och välj sedan format och kvalitet.</translation>
    </message>
</context>
<context>
    <name>LanguageTable</name>
    <message>
        <source>None</source>
        <translation>Ingen</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Engelska</translation>
    </message>
    <message>
        <source>Abkhazian</source>
        <translation>Abchaziska</translation>
    </message>
    <message>
        <source>Afar</source>
        <translation>Afar</translation>
    </message>
    <message>
        <source>Afrikaans</source>
        <translation>Afrikaans</translation>
    </message>
    <message>
        <source>Akan</source>
        <translation>Akan</translation>
    </message>
    <message>
        <source>Albanian</source>
        <translation>Albanska</translation>
    </message>
    <message>
        <source>Amharic</source>
        <translation>Amhariska</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>Arabiska</translation>
    </message>
    <message>
        <source>Aragonese</source>
        <translation>Aragonesiska</translation>
    </message>
    <message>
        <source>Armenian</source>
        <translation>Armeniska</translation>
    </message>
    <message>
        <source>Assamese</source>
        <translation>Assamesiska</translation>
    </message>
    <message>
        <source>Avaric</source>
        <translation>Avariska</translation>
    </message>
    <message>
        <source>Avestan</source>
        <translation>Avestiska</translation>
    </message>
    <message>
        <source>Aymara</source>
        <translation>Aymara</translation>
    </message>
    <message>
        <source>Azerbaijani</source>
        <translation>Azerbajdzjanska</translation>
    </message>
    <message>
        <source>Bambara</source>
        <translation>Bambara</translation>
    </message>
    <message>
        <source>Bashkir</source>
        <translation>Basjkiriska</translation>
    </message>
    <message>
        <source>Basque</source>
        <translation>Baskiska</translation>
    </message>
    <message>
        <source>Belarusian</source>
        <translation>Vitryska</translation>
    </message>
    <message>
        <source>Bengali</source>
        <translation>Bengali</translation>
    </message>
    <message>
        <source>Bihari languages</source>
        <translation>Bihariska språk</translation>
    </message>
    <message>
        <source>Bislama</source>
        <translation>Bislama</translation>
    </message>
    <message>
        <source>Bosnian</source>
        <translation>Bosniska</translation>
    </message>
    <message>
        <source>Breton</source>
        <translation>Bretonska</translation>
    </message>
    <message>
        <source>Bulgarian</source>
        <translation>Bulgariska</translation>
    </message>
    <message>
        <source>Burmese</source>
        <translation>Burmesiska</translation>
    </message>
    <message>
        <source>Catalan, Valencian</source>
        <translation>Katalanska</translation>
    </message>
    <message>
        <source>Chamorro</source>
        <translation>Chamorro</translation>
    </message>
    <message>
        <source>Chechen</source>
        <translation>Tjetjenska</translation>
    </message>
    <message>
        <source>Chichewa, Chewa, Nyanja</source>
        <translation>Nyanja</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>Kinesiska</translation>
    </message>
    <message>
        <source>Chuvash</source>
        <translation>Tjuvasjiska</translation>
    </message>
    <message>
        <source>Cornish</source>
        <translation>Korniska</translation>
    </message>
    <message>
        <source>Corsican</source>
        <translation>Korsikanska</translation>
    </message>
    <message>
        <source>Cree</source>
        <translation>Cree</translation>
    </message>
    <message>
        <source>Croatian</source>
        <translation>Kroatiska</translation>
    </message>
    <message>
        <source>Czech</source>
        <translation>Tjeckiska</translation>
    </message>
    <message>
        <source>Danish</source>
        <translation>Danska</translation>
    </message>
    <message>
        <source>Divehi, Dhivehi, Maldivian</source>
        <translation>Divehi</translation>
    </message>
    <message>
        <source>Dutch, Flemish</source>
        <translation>Nederländska</translation>
    </message>
    <message>
        <source>Dzongkha</source>
        <translation>Dzongkha</translation>
    </message>
    <message>
        <source>Esperanto</source>
        <translation>Esperanto</translation>
    </message>
    <message>
        <source>Estonian</source>
        <translation>Estniska</translation>
    </message>
    <message>
        <source>Ewe</source>
        <translation>Ewe</translation>
    </message>
    <message>
        <source>Faroese</source>
        <translation>Färöiska</translation>
    </message>
    <message>
        <source>Fijian</source>
        <translation>Fijianska</translation>
    </message>
    <message>
        <source>Finnish</source>
        <translation>Finska</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Franska</translation>
    </message>
    <message>
        <source>Western Frisian</source>
        <translation>Västfrisiska</translation>
    </message>
    <message>
        <source>Fulah</source>
        <translation>Fulani</translation>
    </message>
    <message>
        <source>Gaelic, Scottish Gaelic</source>
        <translation>Skotsk gäliska</translation>
    </message>
    <message>
        <source>Galician</source>
        <translation>Galiciska</translation>
    </message>
    <message>
        <source>Georgian</source>
        <translation>Georgiska</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Tyska</translation>
    </message>
    <message>
        <source>Greek, Modern</source>
        <translation>Grekiska</translation>
    </message>
    <message>
        <source>Guarani</source>
        <translation>Guaraní</translation>
    </message>
    <message>
        <source>Gujarati</source>
        <translation>Gujarati</translation>
    </message>
    <message>
        <source>Haitian, Haitian Creole</source>
        <translation>Haitiska</translation>
    </message>
    <message>
        <source>Hausa</source>
        <translation>Hausa</translation>
    </message>
    <message>
        <source>Hebrew</source>
        <translation>Hebreiska</translation>
    </message>
    <message>
        <source>Herero</source>
        <translation>Herero</translation>
    </message>
    <message>
        <source>Hindi</source>
        <translation>Hindi</translation>
    </message>
    <message>
        <source>Hiri Motu</source>
        <translation>Hirimotu</translation>
    </message>
    <message>
        <source>Hungarian</source>
        <translation>Ungerska</translation>
    </message>
    <message>
        <source>Indonesian</source>
        <translation>Indonesiska</translation>
    </message>
    <message>
        <source>Interlingua</source>
        <translation>Interlingua</translation>
    </message>
    <message>
        <source>Interlingue, Occidental</source>
        <translation>Interlingue</translation>
    </message>
    <message>
        <source>Irish</source>
        <translation>Iriska</translation>
    </message>
    <message>
        <source>Igbo</source>
        <translation>Igbo</translation>
    </message>
    <message>
        <source>Inupiaq</source>
        <translation>Inupiak</translation>
    </message>
    <message>
        <source>Ido</source>
        <translation>Ido</translation>
    </message>
    <message>
        <source>Icelandic</source>
        <translation>Isländska</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italienska</translation>
    </message>
    <message>
        <source>Inuktitut</source>
        <translation>Inuktitut</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Japanska</translation>
    </message>
    <message>
        <source>Javanese</source>
        <translation>Javanesiska</translation>
    </message>
    <message>
        <source>Kalaallisut, Greenlandic</source>
        <translation>Grönländska</translation>
    </message>
    <message>
        <source>Kannada</source>
        <translation>Kannada</translation>
    </message>
    <message>
        <source>Kanuri</source>
        <translation>Kanuri</translation>
    </message>
    <message>
        <source>Kashmiri</source>
        <translation>Kashmiriska</translation>
    </message>
    <message>
        <source>Kazakh</source>
        <translation>Kazakiska</translation>
    </message>
    <message>
        <source>Central Khmer</source>
        <translation>Kambodjanska</translation>
    </message>
    <message>
        <source>Kikuyu, Gikuyu</source>
        <translation>Kikuyu</translation>
    </message>
    <message>
        <source>Kinyarwanda</source>
        <translation>Kinjarwanda</translation>
    </message>
    <message>
        <source>Kirghiz, Kyrgyz</source>
        <translation>Kirgiziska</translation>
    </message>
    <message>
        <source>Komi</source>
        <translation>Kome</translation>
    </message>
    <message>
        <source>Kongo</source>
        <translation>Kikongo</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Koreanska</translation>
    </message>
    <message>
        <source>Kurdish</source>
        <translation>Kurdiska</translation>
    </message>
    <message>
        <source>Kuanyama, Kwanyama</source>
        <translation>Kuanyama</translation>
    </message>
    <message>
        <source>Latin</source>
        <translation>Latin</translation>
    </message>
    <message>
        <source>Luxembourgish, Letzeburgesch</source>
        <translation>Luxemburgiska</translation>
    </message>
    <message>
        <source>Ganda</source>
        <translation>Luganda</translation>
    </message>
    <message>
        <source>Limburgan, Limburger, Limburgish</source>
        <translation>Limburgiska</translation>
    </message>
    <message>
        <source>Lingala</source>
        <translation>Lingala</translation>
    </message>
    <message>
        <source>Lao</source>
        <translation>Laotiska</translation>
    </message>
    <message>
        <source>Lithuanian</source>
        <translation>Litauiska</translation>
    </message>
    <message>
        <source>Luba-Katanga</source>
        <translation>Luba-katanga</translation>
    </message>
    <message>
        <source>Latvian</source>
        <translation>Lettiska</translation>
    </message>
    <message>
        <source>Manx</source>
        <translation>Manx</translation>
    </message>
    <message>
        <source>Macedonian</source>
        <translation>Makedonska</translation>
    </message>
    <message>
        <source>Malagasy</source>
        <translation>Malagassiska</translation>
    </message>
    <message>
        <source>Malay</source>
        <translation>Malajiska</translation>
    </message>
    <message>
        <source>Malayalam</source>
        <translation>Malayalam</translation>
    </message>
    <message>
        <source>Maltese</source>
        <translation>Maltesiska</translation>
    </message>
    <message>
        <source>Maori</source>
        <translation>Maori</translation>
    </message>
    <message>
        <source>Marathi</source>
        <translation>Marathi</translation>
    </message>
    <message>
        <source>Marshallese</source>
        <translation>Marshalliska</translation>
    </message>
    <message>
        <source>Mongolian</source>
        <translation>Mongoliska</translation>
    </message>
    <message>
        <source>Nauru</source>
        <translation>Nauruanska</translation>
    </message>
    <message>
        <source>Navajo, Navaho</source>
        <translation>Navaho</translation>
    </message>
    <message>
        <source>North Ndebele</source>
        <translation>Nordndebele</translation>
    </message>
    <message>
        <source>Nepali</source>
        <translation>Nepalesiska</translation>
    </message>
    <message>
        <source>Ndonga</source>
        <translation>Ndonga</translation>
    </message>
    <message>
        <source>Norwegian Bokmal</source>
        <translation>Norskt bokmål</translation>
    </message>
    <message>
        <source>Norwegian Nynorsk</source>
        <translation>Nynorska</translation>
    </message>
    <message>
        <source>Norwegian</source>
        <translation>Norska</translation>
    </message>
    <message>
        <source>Sichuan Yi, Nuosu</source>
        <translation>Szezuan i</translation>
    </message>
    <message>
        <source>South Ndebele</source>
        <translation>Sydndebele</translation>
    </message>
    <message>
        <source>Occitan</source>
        <translation>Occitanska</translation>
    </message>
    <message>
        <source>Ojibwa</source>
        <translation>Odjibwa</translation>
    </message>
    <message>
        <source>Old Church Slavonic</source>
        <translation>Kyrkslaviska</translation>
    </message>
    <message>
        <source>Oromo</source>
        <translation>Oromo</translation>
    </message>
    <message>
        <source>Oriya</source>
        <translation>Oriya</translation>
    </message>
    <message>
        <source>Ossetian, Ossetic</source>
        <translation>Ossetiska</translation>
    </message>
    <message>
        <source>Punjabi, Panjabi</source>
        <translation>Punjabi</translation>
    </message>
    <message>
        <source>Pali</source>
        <translation>Pali</translation>
    </message>
    <message>
        <source>Persian</source>
        <translation>Persiska</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>Polska</translation>
    </message>
    <message>
        <source>Pashto, Pushto</source>
        <translation>Afghanska</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Portugisiska</translation>
    </message>
    <message>
        <source>Quechua</source>
        <translation>Quechua</translation>
    </message>
    <message>
        <source>Romansh</source>
        <translation>Rätoromanska</translation>
    </message>
    <message>
        <source>Rundi</source>
        <translation>Rundi</translation>
    </message>
    <message>
        <source>Romanian, Moldavian, Moldovan</source>
        <translation>Rumänska</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Ryska</translation>
    </message>
    <message>
        <source>Sanskrit</source>
        <translation>Sanskrit</translation>
    </message>
    <message>
        <source>Sardinian</source>
        <translation>Sardinska</translation>
    </message>
    <message>
        <source>Sindhi</source>
        <translation>Sindhi</translation>
    </message>
    <message>
        <source>Northern Sami</source>
        <translation>Nordsamiska</translation>
    </message>
    <message>
        <source>Samoan</source>
        <translation>Samoanska</translation>
    </message>
    <message>
        <source>Sango</source>
        <translation>Sango</translation>
    </message>
    <message>
        <source>Serbian</source>
        <translation>Serbiska</translation>
    </message>
    <message>
        <source>Shona</source>
        <translation>Shona</translation>
    </message>
    <message>
        <source>Sinhala, Sinhalese</source>
        <translation>Singalesiska</translation>
    </message>
    <message>
        <source>Slovak</source>
        <translation>Slovakiska</translation>
    </message>
    <message>
        <source>Slovenian</source>
        <translation>Slovenska</translation>
    </message>
    <message>
        <source>Somali</source>
        <translation>Somaliska</translation>
    </message>
    <message>
        <source>Southern Sotho</source>
        <translation>Sydsotho</translation>
    </message>
    <message>
        <source>Spanish, Castilian</source>
        <translation>Spanska</translation>
    </message>
    <message>
        <source>Sundanese</source>
        <translation>Sundanesiska</translation>
    </message>
    <message>
        <source>Swahili</source>
        <translation>Swahili</translation>
    </message>
    <message>
        <source>Swati</source>
        <translation>Swati</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>Svenska</translation>
    </message>
    <message>
        <source>Tamil</source>
        <translation>Tamil</translation>
    </message>
    <message>
        <source>Telugu</source>
        <translation>Telugu</translation>
    </message>
    <message>
        <source>Tajik</source>
        <translation>Tadzjikiska</translation>
    </message>
    <message>
        <source>Thai</source>
        <translation>Thailändska</translation>
    </message>
    <message>
        <source>Tigrinya</source>
        <translation>Tigrinja</translation>
    </message>
    <message>
        <source>Tibetan</source>
        <translation>Tibetanska</translation>
    </message>
    <message>
        <source>Turkmen</source>
        <translation>Turkmeniska</translation>
    </message>
    <message>
        <source>Tagalog</source>
        <translation>Tagalog</translation>
    </message>
    <message>
        <source>Tswana</source>
        <translation>Tswana</translation>
    </message>
    <message>
        <source>Tonga (Tonga Islands)</source>
        <translation>Tonganska</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>Turkiska</translation>
    </message>
    <message>
        <source>Tsonga</source>
        <translation>Tsonga</translation>
    </message>
    <message>
        <source>Tatar</source>
        <translation>Tatariska</translation>
    </message>
    <message>
        <source>Twi</source>
        <translation>Twi</translation>
    </message>
    <message>
        <source>Tahitian</source>
        <translation>Tahitiska</translation>
    </message>
    <message>
        <source>Uighur, Uyghur</source>
        <translation>Uiguriska</translation>
    </message>
    <message>
        <source>Ukrainian</source>
        <translation>Ukrainska</translation>
    </message>
    <message>
        <source>Urdu</source>
        <translation>Urdu</translation>
    </message>
    <message>
        <source>Uzbek</source>
        <translation>Uzbekiska</translation>
    </message>
    <message>
        <source>Venda</source>
        <translation>Venda</translation>
    </message>
    <message>
        <source>Vietnamese</source>
        <translation>Vietnamesiska</translation>
    </message>
    <message>
        <source>Volapuk</source>
        <translation>Volapük</translation>
    </message>
    <message>
        <source>Walloon</source>
        <translation>Vallonska</translation>
    </message>
    <message>
        <source>Welsh</source>
        <translation>Walesiska</translation>
    </message>
    <message>
        <source>Wolof</source>
        <translation>Wolof</translation>
    </message>
    <message>
        <source>Xhosa</source>
        <translation>Xhosa</translation>
    </message>
    <message>
        <source>Yiddish</source>
        <translation>Jiddisch</translation>
    </message>
    <message>
        <source>Yoruba</source>
        <translation>Yoruba</translation>
    </message>
    <message>
        <source>Zhuang, Chuang</source>
        <translation>Zhuang</translation>
    </message>
    <message>
        <source>Zulu</source>
        <translation>Zulu</translation>
    </message>
    <message>
        <source>Original Audio</source>
        <translation>Originalljud</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Spanska</translation>
    </message>
</context>
<context>
    <name>LibraryItem</name>
    <message>
        <source>Error</source>
        <translation>Fel</translation>
    </message>
    <message>
        <source>Error Code(%1): %2</source>
        <translation>Felkod (%1): %2</translation>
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
        <translation>Spela alla</translation>
    </message>
    <message>
        <source>Find local files</source>
        <translation>Hitta lokala filer</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Ta bort</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>This song is already in your playlist.</source>
        <translation>Den här låten finns redan i din spellista.</translation>
    </message>
    <message>
        <source>We couldn&apos;t find a match for </source>
        <translation>Inga träffar för </translation>
    </message>
    <message>
        <source>Do you really want to delete the list? Its files will be moved to the trash.</source>
        <translation>Vill du verkligen ta bort listan? Filerna flyttas till papperskorgen.</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Ta bort alla</translation>
    </message>
    <message>
        <source>Open File Location</source>
        <translation>Öppna filplats</translation>
    </message>
</context>
<context>
    <name>LoadingWd</name>
    <message>
        <source>Loading</source>
        <translation>Läser in</translation>
    </message>
</context>
<context>
    <name>LoginWindow</name>
    <message>
        <source>Login</source>
        <translation>Inloggning</translation>
    </message>
    <message>
        <source>Log in</source>
        <translation>Logga in</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Lösenord</translation>
    </message>
    <message>
        <source>Remember password</source>
        <translation>Kom ihåg lösenordet</translation>
    </message>
    <message>
        <source>Forgot password &gt;</source>
        <translation>Glömt lösenordet &gt;</translation>
    </message>
    <message>
        <source>New here? Sign up  &gt;</source>
        <translation>Ny här? Registrera dig  &gt;</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-post</translation>
    </message>
    <message>
        <source>Logged in successfully</source>
        <translation>Du är inloggad</translation>
    </message>
    <message>
        <source>Failed to login.</source>
        <translation>Inloggningen misslyckades.</translation>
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
        <translation>Hem</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Bläddra</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Sök</translation>
    </message>
    <message>
        <source>Products</source>
        <translation>Produkter</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Laddar ner</translation>
    </message>
    <message>
        <source>Erase Watermark</source>
        <translation>Ta bort vattenstämpel</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>Nedladdat</translation>
    </message>
    <message>
        <source>Go to the website that interests you.</source>
        <translation>Gå till webbplatsen du är intresserad av.</translation>
    </message>
    <message>
        <source>Play the video or music you want to download.</source>
        <translation>Spela upp videon eller musiken du vill ladda ner.</translation>
    </message>
    <message>
        <source>Play the video you want to download.</source>
        <translation>Spela upp videon du vill ladda ner.</translation>
    </message>
    <message>
        <source>Play the music or video you want to download.</source>
        <translation>Spela upp musiken eller videon du vill ladda ner.</translation>
    </message>
    <message>
        <source>Click Download and select the quality.</source>
        <translation>Klicka på Ladda ner och välj kvalitet.</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Have question? Go to &lt;span style=&quot;text-decoration: underline;&quot;&gt;Help Center&lt;/span&gt; &amp;gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Har du frågor? Gå till &lt;span style=&quot;text-decoration: underline;&quot;&gt;Hjälpcenter&lt;/span&gt; &amp;gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Logga in</translation>
    </message>
</context>
<context>
    <name>MainTitleWd</name>
    <message>
        <source>Paste URL</source>
        <translation>Klistra in länk</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimera</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Maximera</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Återställ</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Språk</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Inställningar</translation>
    </message>
    <message>
        <source>Help Center</source>
        <translation>Hjälpcenter</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Sök efter uppdateringar</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Om %1</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Om</translation>
    </message>
    <message>
        <source>Download engine %1</source>
        <translation>Nedladdningsmotor %1</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>&lt;html&gt;&lt;p&gt;Download in progress.&lt;br/&gt;Are you sure you want to quit? Some files may fail to download or retrieve data.&lt;/p&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;p&gt;Nedladdning pågår.&lt;br/&gt;Vill du verkligen avsluta? Vissa filer eller data kanske inte hämtas.&lt;/p&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nej</translation>
    </message>
    <message>
        <source>Quit Anyway</source>
        <translation>Avsluta</translation>
    </message>
    <message>
        <source>Keep Open</source>
        <translation>Låt vara öppet</translation>
    </message>
    <message>
        <source>Quit Now</source>
        <translation>Avsluta nu</translation>
    </message>
    <message numerus="yes">
        <source>Filing %n finished download(s) into the library before quitting…</source>
        <translation>
            <numerusform>%n klar nedladdning förs in i biblioteket innan programmet avslutas…</numerusform>
            <numerusform>%n klara nedladdningar förs in i biblioteket innan programmet avslutas…</numerusform>
        </translation>
    </message>
    <message>
        <source>Saving the download list before quitting…</source>
        <translation>Sparar nedladdningslistan innan programmet avslutas…</translation>
    </message>
    <message>
        <source>Quit Now loses nothing: the next start finishes what is left.</source>
        <translation>”Avsluta nu” förlorar ingenting: nästa start gör klart det som återstår.</translation>
    </message>
    <message numerus="yes">
        <source>Another program is using Tunebrook&apos;s library file, so %n queued download(s) cannot be saved to it yet.
%1
Quitting now keeps them in a file beside it, and the next start saves them.</source>
        <translation>
            <numerusform>Ett annat program använder Tunebrooks biblioteksfil, så %n nedladdning i kön kan inte sparas i den än.
%1
Avslutar du nu behålls den i en fil bredvid, och nästa start sparar den.</numerusform>
            <numerusform>Ett annat program använder Tunebrooks biblioteksfil, så %n nedladdningar i kön kan inte sparas i den än.
%1
Avslutar du nu behålls de i en fil bredvid, och nästa start sparar dem.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n queued download(s) cannot be saved: %1.
%2
%3</source>
        <translation>
            <numerusform>%n nedladdning i kön kan inte sparas: %1.
%2
%3</numerusform>
            <numerusform>%n nedladdningar i kön kan inte sparas: %1.
%2
%3</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Quitting now keeps them in a file beside it, and the next start that can write the library saves them.</source>
        <translation>
            <numerusform>Avslutar du nu behålls den i en fil bredvid den, och nästa start som kan skriva biblioteket sparar den.</numerusform>
            <numerusform>Avslutar du nu behålls de i en fil bredvid den, och nästa start som kan skriva biblioteket sparar dem.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Quitting now loses them.</source>
        <translation>
            <numerusform>Avslutar du nu går den förlorad.</numerusform>
            <numerusform>Avslutar du nu går de förlorade.</numerusform>
        </translation>
    </message>
    <message>
        <source>the disk of the data folder is full or cannot be written</source>
        <translation>disken för datamappen är full eller går inte att skriva till</translation>
    </message>
    <message>
        <source>Tunebrook may not write to the library file or its folder</source>
        <translation>Tunebrook får inte skriva till biblioteksfilen eller dess mapp</translation>
    </message>
    <message>
        <source>the library file is damaged</source>
        <translation>biblioteksfilen är skadad</translation>
    </message>
    <message>
        <source>the library file refused them (%1)</source>
        <translation>biblioteksfilen avvisade dem (%1)</translation>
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
        <translation>Ändra</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Försök igen</translation>
    </message>
</context>
<context>
    <name>MultiCefBrowser</name>
    <message>
        <source>Refresh</source>
        <translation>Uppdatera</translation>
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
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Så laddar du ner&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Click here to download music &amp; video</source>
        <translation>Klicka här för att ladda ner musik och video</translation>
    </message>
    <message>
        <source>Fast Download button</source>
        <translation>Snabbnedladdning</translation>
    </message>
    <message>
        <source>Nothing to parse. Please play videos or audio files first.</source>
        <translation>Inget att analysera. Spela upp en video eller ljudfil först.</translation>
    </message>
    <message>
        <source>Authorize TikTok to unlock downloads of Favorites, Liked, and private videos.</source>
        <translation>Auktorisera TikTok för att kunna ladda ner favoriter, gillade och privata videor.</translation>
    </message>
    <message>
        <source>Authorize YouTube to unlock downloads of age-restricted videos, watch later, liked videos, and private content.</source>
        <translation>Auktorisera YouTube för att kunna ladda ner åldersbegränsade videor, Titta senare, gillade videor och privat innehåll.</translation>
    </message>
    <message>
        <source>Log in</source>
        <translation>Logga in</translation>
    </message>
    <message>
        <source>Certificate Not Trusted</source>
        <translation>Certifikatet är inte betrott</translation>
    </message>
    <message>
        <source>This site&apos;s certificate is not trusted, so the page was not opened.</source>
        <translation>Webbplatsens certifikat är inte betrott, så sidan öppnades inte.</translation>
    </message>
    <message>
        <source>Page Ended</source>
        <translation>Sidan avslutades</translation>
    </message>
    <message>
        <source>This page stopped working and was ended.</source>
        <translation>Sidan slutade fungera och avslutades.</translation>
    </message>
</context>
<context>
    <name>MusicHomePage</name>
    <message>
        <source>Home</source>
        <translation>Hem</translation>
    </message>
    <message>
        <source>How to Download?</source>
        <translation>Hur laddar jag ner?</translation>
    </message>
    <message>
        <source>Search by keywords or paste URL here</source>
        <translation>Sök med nyckelord eller klistra in länk här</translation>
    </message>
    <message>
        <source>Popular Sites</source>
        <translation>Populära webbplatser</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;View All&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Visa alla&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>View All</source>
        <translation>Visa alla</translation>
    </message>
    <message>
        <source>Get a quick start guide to Tunebrook</source>
        <translation>Kom igång snabbt med Tunebrook</translation>
    </message>
    <message>
        <source>Browse on YouTube</source>
        <translation>Bläddra på YouTube</translation>
    </message>
    <message>
        <source>Get a quick start guide</source>
        <translation>Kom igång snabbt</translation>
    </message>
    <message>
        <source>The home page could not load</source>
        <translation>Startsidan kunde inte läsas in</translation>
    </message>
    <message>
        <source>The server answered with error %1.</source>
        <translation>Servern svarade med fel %1.</translation>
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
        <translation>Title</translation>
    </message>
</context>
<context>
    <name>MusicHomeSitesBlockWd</name>
    <message>
        <source>Home</source>
        <translation>Hem</translation>
    </message>
</context>
<context>
    <name>MusicMoreWd</name>
    <message>
        <source>Play Music</source>
        <translation>Spela musik</translation>
    </message>
    <message>
        <source>Add to Playlist</source>
        <translation>Lägg till i spellista</translation>
    </message>
    <message>
        <source>Open file Location</source>
        <translation>Öppna filplats</translation>
    </message>
    <message>
        <source>View source link</source>
        <translation>Visa länk till källan</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Ta bort</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
</context>
<context>
    <name>MusicOperateWd</name>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Spela upp</translation>
    </message>
    <message>
        <source>More operations</source>
        <translation>Fler åtgärder</translation>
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
        <translation>Nätverksfel</translation>
    </message>
    <message>
        <source>Please check your network 
connection.</source>
        <translation>Kontrollera din 
nätverksanslutning.</translation>
    </message>
    <message>
        <source> Retry</source>
        <translation> Försök igen</translation>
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
    <message>
        <source>DISK FULL</source>
        <translation>DISKEN ÄR FULL</translation>
    </message>
    <message>
        <source>NOTHING TO PARSE</source>
        <translation>INGET ATT ANALYSERA</translation>
    </message>
    <message>
        <source>NOT MEDIA</source>
        <translation>INTE MEDIA</translation>
    </message>
    <message>
        <source>THE LIST HAS NO ENTRIES TO DOWNLOAD</source>
        <translation>LISTAN HAR INGA POSTER ATT LADDA NER</translation>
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
        <translation>Inga filer än</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Please try to search keywords or paste URL from &lt;span style=&quot;text-decoration: underline; color:%1;&quot;&gt;Home&lt;/span&gt; to download files.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Sök med nyckelord eller klistra in en länk på sidan &lt;span style=&quot;text-decoration: underline; color:%1;&quot;&gt;Hem&lt;/span&gt; för att ladda ner filer.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot;font-family: &apos;Poppins&apos;, &apos;Microsoft YaHei&apos;; font-size: 14px;&quot;&gt;If you can&apos;t find the downloaded file, you can check on &lt;span style=&quot;text-decoration: underline; color:%1; font-family: &apos;Poppins&apos;, &apos;Microsoft YaHei&apos;; font-size: 16px;&quot;&gt;Downloaded&lt;/span&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot;font-family: &apos;Poppins&apos;, &apos;Microsoft YaHei&apos;; font-size: 14px;&quot;&gt;Om du inte hittar den nedladdade filen kan du titta under &lt;span style=&quot;text-decoration: underline; color:%1; font-family: &apos;Poppins&apos;, &apos;Microsoft YaHei&apos;; font-size: 16px;&quot;&gt;Nedladdat&lt;/span&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>NoValidUrlDetected</name>
    <message>
        <source>Update</source>
        <translation>Uppdatera</translation>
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
        <translation>Webbplatsen svarar för långsamt.</translation>
    </message>
    <message>
        <source>The site did not answer in time.</source>
        <translation>Webbplatsen svarade inte i tid.</translation>
    </message>
    <message>
        <source>The server closed the connection</source>
        <translation>Servern stängde anslutningen</translation>
    </message>
    <message>
        <source>The site is busy.</source>
        <translation>Webbplatsen är överbelastad.</translation>
    </message>
    <message>
        <source>The site could not be reached.</source>
        <translation>Det gick inte att nå webbplatsen.</translation>
    </message>
</context>
<context>
    <name>ParseWindow</name>
    <message>
        <source>Parse URL</source>
        <translation>Analysera länk</translation>
    </message>
    <message>
        <source>Select Save Location</source>
        <translation>Välj sparplats</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Please use a valid URL</source>
        <translation>Ange en giltig länk</translation>
    </message>
    <message>
        <source>Please do not download repeatedly</source>
        <translation>Ladda inte ner samma sak flera gånger</translation>
    </message>
</context>
<context>
    <name>PasteTips</name>
    <message>
        <source>Paste Tips</source>
        <translation>Tips om inklistring</translation>
    </message>
    <message>
        <source>Got it</source>
        <translation>Uppfattat</translation>
    </message>
    <message>
        <source>No valid URL detected. </source>
        <translation>Ingen giltig länk hittades. </translation>
    </message>
    <message>
        <source>Copy a music or video link, and click &quot;+&quot; to paste.</source>
        <translation>Kopiera en musik- eller videolänk och klicka på ”+” för att klistra in.</translation>
    </message>
</context>
<context>
    <name>PasteUrlDialog</name>
    <message>
        <source>Parse Window</source>
        <translation>Klistra in länk</translation>
    </message>
    <message>
        <source>Paste the URL to Download</source>
        <translation>Klistra in länken som ska laddas ner</translation>
    </message>
    <message>
        <source>Paste URLs one per line. And press Enter to add more URLs.</source>
        <translation>Klistra in en länk per rad. Tryck på Retur för att lägga till fler länkar.</translation>
    </message>
    <message>
        <source>Download as</source>
        <translation>Ladda ner som</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Kvalitet</translation>
    </message>
    <message>
        <source>Subtitles/Lyrics</source>
        <translation>Undertexter/låttext</translation>
    </message>
    <message>
        <source>Audio Track</source>
        <translation>Ljudspår</translation>
    </message>
    <message>
        <source>File Location</source>
        <translation>Filplats</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Ändra</translation>
    </message>
    <message>
        <source>Auto-detect URL on clipboard  </source>
        <translation>Hitta länkar i Urklipp automatiskt  </translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Ladda ner</translation>
    </message>
    <message>
        <source>Parse URL</source>
        <translation>Analysera länk</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Bästa</translation>
    </message>
    <message>
        <source>If the selected quality is unavailable, files will be saved in the most similar quality present.</source>
        <translation>Om vald kvalitet inte finns sparas filerna i närmast tillgängliga kvalitet.</translation>
    </message>
    <message>
        <source>No valid URL</source>
        <translation>Ingen giltig länk</translation>
    </message>
    <message>
        <source>Select Save Location</source>
        <translation>Välj sparplats</translation>
    </message>
    <message>
        <source>The site is busy. The download will wait until it answers.</source>
        <translation>Webbplatsen är överbelastad. Nedladdningen väntar tills den svarar.</translation>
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
        <translation>Ingen musik</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Föregående</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Nästa</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volym</translation>
    </message>
    <message>
        <source>Playlist</source>
        <translation>Spellista</translation>
    </message>
    <message>
        <source>M4A audio is not supported on %1</source>
        <translation>M4A-ljud stöds inte på %1</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Spela upp</translation>
    </message>
    <message>
        <source>Loop</source>
        <translation>Slinga</translation>
    </message>
    <message>
        <source>Shuffle</source>
        <translation>Blanda</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Upprepa</translation>
    </message>
    <message>
        <source>Cannot play &quot;%1&quot;: %2</source>
        <translation>Det går inte att spela upp ”%1”: %2</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>filen finns inte</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>filen är tom</translation>
    </message>
    <message>
        <source>the file could not be decoded</source>
        <translation>filen kunde inte avkodas</translation>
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
        <translation>Uppspelningskö</translation>
    </message>
    <message>
        <source>0 songs in the playlist</source>
        <translation>0 låtar i spellistan</translation>
    </message>
    <message>
        <source>Empty the List</source>
        <translation>Töm listan</translation>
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
        <translation>Den här videon ingår i en spellista. Vill du visa hela spellistan eller bara klippet?</translation>
    </message>
    <message>
        <source>Download Playlist</source>
        <translation>Ladda ner spellista</translation>
    </message>
    <message>
        <source>Download Clip</source>
        <translation>Ladda ner klipp</translation>
    </message>
    <message>
        <source>Some links are individual videos within a playlist. Would you like to download the whole playlist or only the clip?</source>
        <translation>Vissa länkar är enskilda videor i en spellista. Vill du ladda ner hela spellistan eller bara klippet?</translation>
    </message>
</context>
<context>
    <name>PlaylistWd</name>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
    <message>
        <source>Empty the List</source>
        <translation>Töm listan</translation>
    </message>
    <message>
        <source>Do you really want to empty the play queue?</source>
        <translation>Vill du verkligen tömma uppspelningskön?</translation>
    </message>
    <message>
        <source>Empty</source>
        <translation>Töm</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message numerus="yes">
        <source>%n songs in the playlist</source>
        <translation>
            <numerusform>%n låt i spellistan</numerusform>
            <numerusform>%n låtar i spellistan</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ProgramEntry</name>
    <message>
        <source>Your library was damaged and could not be read, so Tunebrook started a new, empty one. The damaged file was kept as:
%1</source>
        <translation>Biblioteket var skadat och kunde inte läsas, så Tunebrook skapade ett nytt, tomt bibliotek. Den skadade filen sparades som:
%1</translation>
    </message>
    <message>
        <source>Tunebrook cannot use your library (%1), so nothing will be saved until it is restarted. The file was left as it is.</source>
        <translation>Tunebrook kan inte använda biblioteket (%1), så inget sparas förrän programmet har startats om. Filen lämnades oförändrad.</translation>
    </message>
    <message>
        <source>The disk of Tunebrook&apos;s data folder is full, so new downloads cannot be saved to your library. They are kept and saved as soon as space is freed; if Tunebrook is closed before that, they are lost.
Data folder: %1</source>
        <translation>Disken med Tunebrooks datamapp är full, så nya nedladdningar kan inte sparas i biblioteket. De behålls och sparas så snart det finns ledigt utrymme; om Tunebrook stängs innan dess går de förlorade.
Datamapp: %1</translation>
    </message>
    <message>
        <source>Tunebrook is still running or closing and does not respond, so it cannot be started again now. Wait a moment and try again; if this message returns, end the old Tunebrook process.</source>
        <translation>Tunebrook körs fortfarande eller håller på att stängas och svarar inte, så det kan inte startas igen just nu. Vänta en stund och försök igen; om meddelandet visas igen avslutar du den gamla Tunebrook-processen.</translation>
    </message>
</context>
<context>
    <name>ProxyFailure</name>
    <message>
        <source>Proxy %1 refused the user name or password (%2)</source>
        <translation>Proxyn %1 godtog inte användarnamn eller lösenord (%2)</translation>
    </message>
    <message>
        <source>Proxy %1 refused the connection (%2)</source>
        <translation>Proxyn %1 vägrade anslutningen (%2)</translation>
    </message>
    <message>
        <source>Proxy %1 cannot be reached (%2)</source>
        <translation>Proxyn %1 går inte att nå (%2)</translation>
    </message>
</context>
<context>
    <name>QCefDownloadItem</name>
    <message>
        <source>Save File</source>
        <translation>Spara fil</translation>
    </message>
    <message>
        <source>there is no room left on the disk</source>
        <translation>det finns inget utrymme kvar på disken</translation>
    </message>
    <message>
        <source>the file is too large for the disk</source>
        <translation>filen är för stor för disken</translation>
    </message>
    <message>
        <source>the folder cannot be written to</source>
        <translation>det går inte att skriva till mappen</translation>
    </message>
    <message>
        <source>the file name is too long</source>
        <translation>filnamnet är för långt</translation>
    </message>
    <message>
        <source>the file was blocked</source>
        <translation>filen blockerades</translation>
    </message>
    <message>
        <source>the connection was lost</source>
        <translation>anslutningen bröts</translation>
    </message>
    <message>
        <source>the connection timed out</source>
        <translation>anslutningen tog för lång tid</translation>
    </message>
    <message>
        <source>the server cannot be reached</source>
        <translation>servern går inte att nå</translation>
    </message>
    <message>
        <source>the server refused it</source>
        <translation>servern nekade</translation>
    </message>
    <message>
        <source>the server did not send it</source>
        <translation>servern skickade den inte</translation>
    </message>
    <message>
        <source>the file could not be saved</source>
        <translation>filen kunde inte sparas</translation>
    </message>
    <message>
        <source>the download stopped</source>
        <translation>nedladdningen avbröts</translation>
    </message>
</context>
<context>
    <name>QCefView</name>
    <message>
        <source>The page could not be loaded.</source>
        <translation>Sidan kunde inte läsas in.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>clear now&gt;</source>
        <translation>rensa nu&gt;</translation>
    </message>
    <message>
        <source>of cache</source>
        <translation>cache</translation>
    </message>
</context>
<context>
    <name>QuestionDialog</name>
    <message>
        <source>Question Text?</source>
        <translation>Frågetext?</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nej</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
</context>
<context>
    <name>ReportAnIssue</name>
    <message>
        <source>Report an issue</source>
        <translation>Rapportera ett problem</translation>
    </message>
    <message>
        <source>If the download fails, please report the issue to us. </source>
        <translation>Om nedladdningen misslyckas kan du rapportera problemet till oss. </translation>
    </message>
    <message>
        <source>The report will be sent to the support team</source>
        <translation>Rapporten skickas till supportteamet</translation>
    </message>
    <message>
        <source>Describe the issue in detail (max. 1,000 characters)</source>
        <translation>Beskriv problemet i detalj (max. 1 000 tecken)</translation>
    </message>
    <message>
        <source>Write down your question (Not required)</source>
        <translation>Skriv din fråga (valfritt)</translation>
    </message>
    <message>
        <source>Please leave your contact email address</source>
        <translation>Ange din e-postadress så att vi kan kontakta dig</translation>
    </message>
    <message>
        <source>Enter your Email (Required)</source>
        <translation>Ange din e-post (obligatoriskt)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Skicka</translation>
    </message>
    <message>
        <source>Email can&apos;t be empty.</source>
        <translation>E-post får inte vara tomt.</translation>
    </message>
    <message>
        <source>Please enter a valid email address.</source>
        <translation>Ange en giltig e-postadress.</translation>
    </message>
    <message>
        <source>Network error. Please try again.</source>
        <translation>Nätverksfel. Försök igen.</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Klart</translation>
    </message>
</context>
<context>
    <name>RequestLoginWd</name>
    <message>
        <source>Authorize TikTok to enable in-app search and unlock downloads</source>
        <translation>Auktorisera TikTok för att aktivera sökning i appen och låsa upp nedladdning</translation>
    </message>
    <message>
        <source>of favorites, liked videos, and private content.</source>
        <translation>av favoriter, gillade videor och privat innehåll.</translation>
    </message>
    <message>
        <source>You can only download your own Favorites.</source>
        <translation>Du kan bara ladda ner dina egna favoriter.</translation>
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
        <translation>Innehållet är privat eller inte tillgängligt</translation>
    </message>
    <message>
        <source>Please authorize to unlock downloads of age-restricted</source>
        <translation>Auktorisera för att låsa upp nedladdning av åldersbegränsade</translation>
    </message>
    <message>
        <source>videos, Watch Later, Liked videos, and other private content.</source>
        <translation>videor, Titta senare, gillade videor och annat privat innehåll.</translation>
    </message>
    <message>
        <source>After logging in, please search again to access the content.</source>
        <translation>Sök igen när du har loggat in för att komma åt innehållet.</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Logga in</translation>
    </message>
    <message>
        <source>No access to this content</source>
        <translation>Ingen åtkomst till innehållet</translation>
    </message>
    <message>
        <source>Please kindly ask the uploader to grant you access, and</source>
        <translation>Be uppladdaren att ge dig åtkomst,</translation>
    </message>
    <message>
        <source>then you can download it.</source>
        <translation>så kan du ladda ner det sedan.</translation>
    </message>
</context>
<context>
    <name>SearchFormatColumns</name>
    <message>
        <source>Original Audio</source>
        <translation>Originalljud</translation>
    </message>
</context>
<context>
    <name>SearchHome</name>
    <message>
        <source>Search by song, artist, album, and lyrics.</source>
        <translation>Sök efter låt, artist, album eller låttext.</translation>
    </message>
    <message>
        <source>Copy a music or video link, and click &quot;+ Paste URL&quot; to download.</source>
        <translation>Kopiera en musik- eller videolänk och klicka på ”+ Klistra in länk” för att ladda ner.</translation>
    </message>
    <message>
        <source>Search by username, hashtag, or any term related to the topic you are interested in.</source>
        <translation>Sök efter användarnamn, hashtagg eller ett ord som rör ämnet du är intresserad av.</translation>
    </message>
    <message>
        <source>Copy a TikTok URL, and click &quot;+ Paste&quot; to download.</source>
        <translation>Kopiera en TikTok-länk och klicka på ”+ Klistra in” för att ladda ner.</translation>
    </message>
    <message>
        <source>Search for any video you want to download.</source>
        <translation>Sök efter en video som du vill ladda ner.</translation>
    </message>
    <message>
        <source>Copy a video or music link, and click &quot;+ Paste URL&quot; to download.</source>
        <translation>Kopiera en video- eller musiklänk och klicka på ”+ Klistra in länk” för att ladda ner.</translation>
    </message>
    <message>
        <source>Copy a video link, and click &quot;+ Paste URL&quot; to download.</source>
        <translation>Kopiera en videolänk och klicka på ”+ Klistra in länk” för att ladda ner.</translation>
    </message>
    <message>
        <source>Search for any content you want to download.</source>
        <translation>Sök efter innehåll som du vill ladda ner.</translation>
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
        <translation>Ändra </translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Ladda ner</translation>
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
        <translation>Ladda ner</translation>
    </message>
    <message>
        <source>Failed to add.</source>
        <translation>Kunde inte läggas till.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Change saved Folder</source>
        <translation>Ändra sparmapp</translation>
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
        <translation>Ljud</translation>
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
        <translation>Video</translation>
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
        <translation>Ladda ner</translation>
    </message>
    <message>
        <source>The video has multiple language versions (audio tracks). Just choose your preferred one.</source>
        <translation>Videon finns i flera språkversioner (ljudspår). Välj den du föredrar.</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Bästa</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Logga in</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Försök igen</translation>
    </message>
    <message>
        <source>Failed to add.</source>
        <translation>Kunde inte läggas till.</translation>
    </message>
    <message>
        <source>Change saved Folder</source>
        <translation>Ändra sparmapp</translation>
    </message>
    <message>
        <source>In library</source>
        <translation>I biblioteket</translation>
    </message>
    <message numerus="yes">
        <source>%n tracks</source>
        <translation>
            <numerusform>%n spår</numerusform>
            <numerusform>%n spår</numerusform>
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
        <translation>Försök igen</translation>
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
        <translation>Sökhistorik</translation>
    </message>
    <message>
        <source>Search History List</source>
        <translation>Sökhistoriklista</translation>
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
        <translation>Inga resultat hittades</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Please try different keywords or &lt;span style=&quot;color: %1;&quot;&gt;contact us &amp;gt;&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Försök med andra sökord eller &lt;span style=&quot;color: %1;&quot;&gt;kontakta oss &amp;gt;&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
        <translation>Inga resultat hittades</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;You&apos;ve entered an invalid URL or the site is not supported. &lt;br/&gt;Please enter some words to try again or &lt;span style=&quot;color: %1;&quot;&gt;contact us &amp;gt;&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Länken är ogiltig eller så stöds inte webbplatsen. &lt;br/&gt;Försök igen med några sökord eller &lt;span style=&quot;color: %1;&quot;&gt;kontakta oss &amp;gt;&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>This channel has no videos.</source>
        <translation>Kanalen har inga videor.</translation>
    </message>
    <message>
        <source>This user has not published any videos.</source>
        <translation>Användaren har inte publicerat några videor.</translation>
    </message>
    <message>
        <source>This user&apos;s liked videos are private or empty.</source>
        <translation>Användarens gillade videor är privata eller tomma.</translation>
    </message>
    <message>
        <source>This user&apos;s favorites are empty.</source>
        <translation>Användarens favoriter är tomma.</translation>
    </message>
</context>
<context>
    <name>SearchPage</name>
    <message>
        <source>Selected</source>
        <translation>Markerade</translation>
    </message>
    <message>
        <source>Some videos fail to load.</source>
        <translation>Vissa videor kunde inte läsas in.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Försök igen</translation>
    </message>
    <message>
        <source>Show all &gt;</source>
        <translation>Visa alla &gt;</translation>
    </message>
    <message>
        <source>No more results</source>
        <translation>Inga fler resultat</translation>
    </message>
    <message>
        <source>Files are already downloaded.</source>
        <translation>Filerna är redan nedladdade.</translation>
    </message>
    <message>
        <source>Select to download.</source>
        <translation>Välj vad som ska laddas ner.</translation>
    </message>
    <message>
        <source> views</source>
        <translation> visningar</translation>
    </message>
    <message>
        <source>Download Hashtag</source>
        <translation>Ladda ner hashtagg</translation>
    </message>
    <message>
        <source>Download Playlist</source>
        <translation>Ladda ner spellista</translation>
    </message>
    <message>
        <source>Authorize TikTok to enable in-app search and unlock</source>
        <translation>Auktorisera TikTok för att aktivera sökning i appen och låsa upp</translation>
    </message>
    <message>
        <source>of Favorites, Liked, and private videos.</source>
        <translation>nedladdning av favoriter, gillade och privata videor.</translation>
    </message>
    <message>
        <source>Log into your TikTok Account to Search</source>
        <translation>Logga in på ditt TikTok-konto för att söka</translation>
    </message>
    <message>
        <source>Download requires login to the source site.</source>
        <translation>Nedladdningen kräver inloggning på källwebbplatsen.</translation>
    </message>
    <message>
        <source>This content is private or unavailable</source>
        <translation>Innehållet är privat eller inte tillgängligt</translation>
    </message>
    <message>
        <source>Jamendo search is not set up</source>
        <translation>Jamendo-sökning är inte konfigurerad</translation>
    </message>
    <message>
        <source>It needs a Jamendo client id of your own: see the README.</source>
        <translation>Det krävs ett eget klient-id för Jamendo: se README.</translation>
    </message>
    <message>
        <source>Search failed</source>
        <translation>Sökningen misslyckades</translation>
    </message>
    <message>
        <source>The site&apos;s server failed (error %1).</source>
        <translation>Webbplatsens server returnerade ett fel (fel %1).</translation>
    </message>
    <message>
        <source>The site could not be reached.</source>
        <translation>Det gick inte att nå webbplatsen.</translation>
    </message>
    <message>
        <source>%1 videos</source>
        <translation>%1 videor</translation>
    </message>
    <message>
        <source>%1 posts</source>
        <translation>%1 inlägg</translation>
    </message>
    <message>
        <source>%1 photos</source>
        <translation>%1 bilder</translation>
    </message>
    <message>
        <source>%1 clips</source>
        <translation>%1 klipp</translation>
    </message>
    <message>
        <source>Files are already being downloaded.</source>
        <translation>Filerna laddas redan ned.</translation>
    </message>
    <message>
        <source>Files are already downloaded or being downloaded.</source>
        <translation>Filerna är redan nedladdade eller laddas ned.</translation>
    </message>
</context>
<context>
    <name>SearchPhotoSaver</name>
    <message>
        <source>Change saved Folder</source>
        <translation>Ändra sparmapp</translation>
    </message>
    <message>
        <source>Please check your network connection</source>
        <translation>Kontrollera nätverksanslutningen</translation>
    </message>
    <message>
        <source>Download failed, please try again</source>
        <translation>Nedladdningen misslyckades, försök igen</translation>
    </message>
    <message>
        <source>Photo Added to local folder: </source>
        <translation>Bilden har sparats i den lokala mappen: </translation>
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
        <translation>Filter</translation>
    </message>
    <message>
        <source>Batch Download</source>
        <translation>Massnedladdning</translation>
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
        <translation>Massnedladdning</translation>
    </message>
    <message>
        <source>Filters</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Download Playlist</source>
        <translation>Ladda ner spellista</translation>
    </message>
    <message>
        <source>Download Channel</source>
        <translation>Ladda ner kanal</translation>
    </message>
    <message>
        <source>Download Account</source>
        <translation>Ladda ner konto</translation>
    </message>
</context>
<context>
    <name>SettingAccountPage</name>
    <message>
        <source>Account</source>
        <translation>Konto</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-post</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Lösenord</translation>
    </message>
</context>
<context>
    <name>SignupWindow</name>
    <message>
        <source>Parse Window</source>
        <translation>Registrera dig</translation>
    </message>
    <message>
        <source>Sign Up</source>
        <translation>Registrera dig</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-post</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Lösenord</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Användarnamn</translation>
    </message>
    <message>
        <source>Sign up for Free</source>
        <translation>Registrera dig gratis</translation>
    </message>
    <message>
        <source>By signing up, you agree to our Term of Use.</source>
        <translation>Genom att registrera dig godkänner du våra användarvillkor.</translation>
    </message>
    <message>
        <source>Already have an account? Log in &gt;</source>
        <translation>Har du redan ett konto? Logga in &gt;</translation>
    </message>
    <message>
        <source>Sign up successfully.</source>
        <translation>Registreringen lyckades.</translation>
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
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Ta bort</translation>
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
        <translation>Avsluta nedladdningen av livesändningen?</translation>
    </message>
    <message>
        <source>Don&apos;t remind me again.</source>
        <translation>Påminn mig inte igen.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bekräfta</translation>
    </message>
</context>
<context>
    <name>TabHeadBtnContainerWd</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Open a new tab&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Öppna en ny flik&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
        <translation>Alla webbplatser</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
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
        <translation>Sök eller klistra in länk</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Paste URL&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Klistra in länk&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Paste URL</source>
        <translation>Klistra in länk</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Logga in</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Account&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Konto&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Help&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Hjälp&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Menu&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Meny&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Minimize&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Minimera&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333;&quot;&gt;Maximize&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333;&quot;&gt;Maximera&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Close&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Stäng&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>TranslateHelpDialog</name>
    <message>
        <source>Can you help us translate %1?</source>
        <translation>Kan du hjälpa oss att översätta %1?</translation>
    </message>
    <message>
        <source>Send Email</source>
        <translation>Skicka e-post</translation>
    </message>
    <message>
        <source>Thank you for your interest in %1. It has been our goal to make our software as accessible as possible so that people who don&apos;t speak English can use it.</source>
        <translation>Tack för ditt intresse för %1. Vårt mål är att göra programmet så tillgängligt som möjligt, så att även personer som inte talar engelska kan använda det.</translation>
    </message>
    <message>
        <source>It&apos;s an honor to have a community of translators that enjoy helping others to understand it. We would be happy to see %1 in your language.</source>
        <translation>Det är en ära att ha en gemenskap av översättare som gärna hjälper andra att förstå programmet. Vi skulle gärna se %1 på ditt språk.</translation>
    </message>
    <message>
        <source>How to join us?</source>
        <translation>Hur blir jag medlem?</translation>
    </message>
    <message>
        <source>1. Send an email to our support team for the UI copywriting.
2. Translate and send it back to us.</source>
        <translation>1. Skicka ett e-postmeddelande till vårt supportteam för att få gränssnittstexterna.
2. Översätt dem och skicka tillbaka dem till oss.</translation>
    </message>
</context>
<context>
    <name>UcNormalLicense</name>
    <message>
        <source>User</source>
        <translation>Användare</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Namn</translation>
    </message>
    <message>
        <source>email@email</source>
        <translation>email@email</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>Ändra lösenord</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>Logga ut</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Konto</translation>
    </message>
</context>
<context>
    <name>Upgrade</name>
    <message>
        <source>You&apos;re on the latest version %1</source>
        <translation>Du har den senaste versionen %1</translation>
    </message>
</context>
<context>
    <name>Upgrade10Dlg</name>
    <message>
        <source>Update</source>
        <translation>Uppdatera</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>Uppdatering tillgänglig</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;b&gt;Release Notes:&lt;/b&gt;&lt;/p&gt;&lt;p&gt;&lt;b&gt;1. &lt;/b&gt;&lt;/p&gt;&lt;p&gt;&lt;b&gt;2.&lt;/b&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;b&gt;Versionsinformation:&lt;/b&gt;&lt;/p&gt;&lt;p&gt;&lt;b&gt;1. &lt;/b&gt;&lt;/p&gt;&lt;p&gt;&lt;b&gt;2.&lt;/b&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Inte nu</translation>
    </message>
    <message>
        <source>A new version %1 is available. Would you like to update now?</source>
        <translation>En ny version %1 är tillgänglig. Vill du uppdatera nu?</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;font-family:&apos;Poppins&apos;; font-size:14px;&quot;&gt;A new version 10.0.0 is available. Would you like to update now?&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;font-family:&apos;Poppins&apos;; font-size:14px;&quot;&gt;En ny version 10.0.0 är tillgänglig. Vill du uppdatera nu?&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>UpgradeChecking</name>
    <message>
        <source>Check for Updates</source>
        <translation>Sök efter uppdateringar</translation>
    </message>
    <message>
        <source>Checking for updates...</source>
        <translation>Söker efter uppdateringar...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
</context>
<context>
    <name>UpgradeFailed10Dlg</name>
    <message>
        <source>Update</source>
        <translation>Uppdatera</translation>
    </message>
    <message>
        <source>Update check failed</source>
        <translation>Det gick inte att söka efter uppdateringar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Click here to download &gt;</source>
        <translation>Klicka här för att ladda ner &gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;font-family:&apos;Poppins&apos;; font-size:14px;&quot;&gt;Please try again, or you can manually download updates from our website.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;font-family:&apos;Poppins&apos;; font-size:14px;&quot;&gt;Försök igen, eller ladda ner uppdateringen manuellt från vår webbplats.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>UpgradeForce10Dlg</name>
    <message>
        <source>Upgrade Dialog</source>
        <translation>Uppdatering</translation>
    </message>
    <message>
        <source>Update Required</source>
        <translation>Uppdatering krävs</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;b&gt;Release Notes:&lt;/b&gt;&lt;/p&gt;&lt;p&gt;&lt;b&gt;1. &lt;/b&gt;&lt;/p&gt;&lt;p&gt;&lt;b&gt;2.&lt;/b&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;b&gt;Versionsinformation:&lt;/b&gt;&lt;/p&gt;&lt;p&gt;&lt;b&gt;1. &lt;/b&gt;&lt;/p&gt;&lt;p&gt;&lt;b&gt;2.&lt;/b&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Uppdatera</translation>
    </message>
    <message>
        <source>Exit will close %1 and stop update. 
Are you sure you want to exit?</source>
        <translation>Om du avslutar stängs %1 och uppdateringen avbryts. 
Vill du verkligen avsluta?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nej</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;font-family:&apos;Poppins&apos;; font-size:14px;&quot;&gt;You are using an outdated version. Please update now to continue. It only takes a few moments.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;font-family:&apos;Poppins&apos;; font-size:14px;&quot;&gt;Du använder en föråldrad version. Uppdatera nu för att fortsätta. Det tar bara en kort stund.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>UpgradeLatestVersion</name>
    <message>
        <source>Update Completed</source>
        <translation>Uppdateringen är klar</translation>
    </message>
    <message>
        <source>You&apos;re up to date!</source>
        <translation>Du har den senaste versionen!</translation>
    </message>
    <message>
        <source>You&apos;re on the latest version 10.0.1</source>
        <translation>Du har den senaste versionen 10.0.1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>You&apos;re on the latest version %1</source>
        <translation>Du har den senaste versionen %1</translation>
    </message>
</context>
<context>
    <name>UpgradeProgress10Dlg</name>
    <message>
        <source>Update</source>
        <translation>Uppdatera</translation>
    </message>
</context>
<context>
    <name>UpgradeProgressForce10Dlg</name>
    <message>
        <source>Upgrade Dialog</source>
        <translation>Uppdatering</translation>
    </message>
</context>
<context>
    <name>UpgradeProgressForm</name>
    <message>
        <source>Downloading Updates</source>
        <translation>Hämtar uppdateringar</translation>
    </message>
    <message>
        <source>Click here to download &gt;</source>
        <translation>Klicka här för att ladda ner &gt;</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Misslyckades</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Försök igen</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;font-family:&apos;Poppins&apos;; font-size:14px;&quot;&gt;Available updates will be downloaded and installed automatically, or you can manually download updates from our website.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;font-family:&apos;Poppins&apos;; font-size:14px;&quot;&gt;Tillgängliga uppdateringar laddas ner och installeras automatiskt. Du kan också ladda ner dem manuellt från vår webbplats.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>UpgradeProgressPanel</name>
    <message>
        <source>Run in Background</source>
        <translation>Kör i bakgrunden</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Försök igen</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Installera</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
    <message>
        <source>Update Installed</source>
        <translation>Uppdateringen är installerad</translation>
    </message>
    <message>
        <source>The new version is installed. It starts the next time you open the program.</source>
        <translation>Den nya versionen är installerad. Den startar nästa gång du öppnar programmet.</translation>
    </message>
    <message>
        <source>Ready to Install</source>
        <translation>Klar att installera</translation>
    </message>
    <message>
        <source>The update package is in the folder that has just opened. Install it with your package manager.</source>
        <translation>Uppdateringspaketet finns i mappen som just öppnades. Installera det med din pakethanterare.</translation>
    </message>
    <message>
        <source>Install Failed</source>
        <translation>Installationen misslyckades</translation>
    </message>
    <message>
        <source>The package manager could not be started.</source>
        <translation>Det gick inte att starta pakethanteraren.</translation>
    </message>
    <message>
        <source>Install Cancelled</source>
        <translation>Installationen avbröts</translation>
    </message>
    <message>
        <source>The authorisation to install the update was refused.</source>
        <translation>Behörighet att installera uppdateringen nekades.</translation>
    </message>
    <message>
        <source>The package manager stopped with error %1.</source>
        <translation>Pakethanteraren avslutades med fel %1.</translation>
    </message>
    <message>
        <source>Downloading Updates</source>
        <translation>Hämtar uppdateringar</translation>
    </message>
    <message>
        <source>The downloaded update did not match the published one and was deleted. Please try again, or download the update from our website.</source>
        <translation>Den nedladdade uppdateringen stämde inte med den publicerade och har tagits bort. Försök igen eller ladda ner uppdateringen från vår webbplats.</translation>
    </message>
</context>
<context>
    <name>VideoMoreWd</name>
    <message>
        <source>Play Video</source>
        <translation>Spela upp video</translation>
    </message>
    <message>
        <source>Open file Location</source>
        <translation>Öppna filplats</translation>
    </message>
    <message>
        <source>View source link</source>
        <translation>Visa ursprungslänk</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Ta bort</translation>
    </message>
</context>
<context>
    <name>VideoOperateWd</name>
    <message>
        <source>Play</source>
        <translation>Spela upp</translation>
    </message>
    <message>
        <source>More operations</source>
        <translation>Fler åtgärder</translation>
    </message>
</context>
<context>
    <name>VimeoPwdDialog</name>
    <message>
        <source>Vimeo Password</source>
        <translation>Vimeo-lösenord</translation>
    </message>
    <message>
        <source>Enter password</source>
        <translation>Ange lösenord</translation>
    </message>
    <message>
        <source>The password you entered is incorrect. Please try again.</source>
        <translation>Lösenordet är felaktigt. Försök igen.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Please enter a password.</source>
        <translation>Ange ett lösenord.</translation>
    </message>
    <message>
        <source>Password is required to access private videos. The password is only used to request an access token.</source>
        <translation>Privata videor kräver ett lösenord. Lösenordet används bara för att begära en åtkomsttoken.</translation>
    </message>
</context>
<context>
    <name>VolumeWd</name>
    <message>
        <source>Unmute</source>
        <translation>Slå på ljud</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Stäng av ljud</translation>
    </message>
</context>
<context>
    <name>WebPageMessages</name>
    <message>
        <source>Save File</source>
        <translation>Spara fil</translation>
    </message>
    <message>
        <source>Change file location</source>
        <translation>Ändra filplats</translation>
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
        <translation>104 milj. visningar – för 2 år sedan</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Läser in...</translation>
    </message>
    <message>
        <source>Sign in to the site in the tab that opened, or try again.</source>
        <translation>Logga in på webbplatsen i fliken som öppnades, eller försök igen.</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Försök igen</translation>
    </message>
    <message>
        <source>Parsing failed</source>
        <translation>Analysen misslyckades</translation>
    </message>
    <message>
        <source>Please try again later.</source>
        <translation>Försök igen senare.</translation>
    </message>
    <message>
        <source>Subtitles/Lyrics</source>
        <translation>Undertexter/låttext</translation>
    </message>
    <message>
        <source>Audio Track</source>
        <translation>Ljudspår</translation>
    </message>
    <message>
        <source>Change </source>
        <translation>Ändra </translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Ladda ner</translation>
    </message>
    <message>
        <source> views</source>
        <translation> visningar</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Inga</translation>
    </message>
    <message>
        <source>Original Audio</source>
        <translation>Originalljud</translation>
    </message>
    <message>
        <source>Change saved Folder</source>
        <translation>Ändra sparmapp</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Ändra</translation>
    </message>
    <message>
        <source>Open the site in Browse</source>
        <translation>Öppna webbplatsen i ”Bläddra”</translation>
    </message>
    <message>
        <source>Sign-in needed</source>
        <translation>Inloggning krävs</translation>
    </message>
    <message>
        <source>This page is for signed-in members: sign in to the site, then retry.</source>
        <translation>Sidan är bara för inloggade medlemmar: logga in på webbplatsen och försök sedan igen.</translation>
    </message>
    <message>
        <source>No media here</source>
        <translation>Inga medier här</translation>
    </message>
    <message>
        <source>This link is not media. Open a page that plays the video or audio, then retry.</source>
        <translation>Den här länken är inte media. Öppna en sida som spelar upp videon eller ljudet och försök igen.</translation>
    </message>
</context>
<context>
    <name>checkupdatedlg</name>
    <message>
        <source>check update</source>
        <translation>Sök efter uppdateringar</translation>
    </message>
    <message>
        <source>Checking for Updates ...</source>
        <translation>Söker efter uppdateringar ...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>You&apos;re up to date!</source>
        <translation>Du har den senaste versionen!</translation>
    </message>
</context>
<context>
    <name>downloadSettingFrame</name>
    <message>
        <source>One-Click Download</source>
        <translation>Nedladdning med ett klick</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Kvalitet</translation>
    </message>
    <message>
        <source>Some videos might not have the quality you choose. In this case, the videos will be downloaded in the closest quality to your set.</source>
        <translation>Vissa videor finns kanske inte i den kvalitet du väljer. Då laddas de ner i den kvalitet som ligger närmast din inställning.</translation>
    </message>
    <message>
        <source>Subtitles/Lyrics</source>
        <translation>Undertexter/låttext</translation>
    </message>
    <message>
        <source>Choose a subtitle language to download (if available).</source>
        <translation>Välj ett språk för undertexter att ladda ner (om det finns).</translation>
    </message>
    <message>
        <source>Audio Track</source>
        <translation>Ljudspår</translation>
    </message>
    <message>
        <source>Choose an audio language to download (if available).</source>
        <translation>Välj ett ljudspråk att ladda ner (om det finns).</translation>
    </message>
    <message>
        <source>Max download tasks</source>
        <translation>Max. antal nedladdningar</translation>
    </message>
    <message>
        <source>For YouTube download: High intensity can improve speed but may lead to a temporary IP block.</source>
        <translation>För YouTube-nedladdning: Hög intensitet kan öka hastigheten men kan leda till en tillfällig IP-spärr.</translation>
    </message>
    <message>
        <source>Skip duplicates in playlists and search results</source>
        <translation>Hoppa över dubbletter i spellistor och sökresultat</translation>
    </message>
    <message>
        <source>Skip downloaded files during bulk download</source>
        <translation>Hoppa över nedladdade filer vid massnedladdning</translation>
    </message>
    <message>
        <source>Resume interrupted downloads when the app starts</source>
        <translation>Återuppta avbrutna nedladdningar när appen startar</translation>
    </message>
    <message>
        <source>Output Folder</source>
        <translation>Målmapp</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Ändra</translation>
    </message>
    <message>
        <source>Download Lyric</source>
        <translation>Ladda ner låttext</translation>
    </message>
    <message>
        <source>Save lyrics as local files</source>
        <translation>Spara låttexter som lokala filer</translation>
    </message>
    <message>
        <source>Save Lyrics to ID3 Tags (USLT formats)</source>
        <translation>Spara låttexter i ID3-taggar (USLT-format)</translation>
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
        <translation>Egenskaper</translation>
    </message>
    <message>
        <source>Upload Date</source>
        <translation>Uppladdningsdatum</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Längd</translation>
    </message>
</context>
<context>
    <name>generalSettingFrame</name>
    <message>
        <source>Download Location</source>
        <translation>Nedladdningsplats</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Ändra</translation>
    </message>
    <message>
        <source>Clear Cache</source>
        <translation>Rensa cache</translation>
    </message>
    <message>
        <source>Save disk space without deleting the downloaded files.</source>
        <translation>Frigör diskutrymme utan att ta bort nedladdade filer.</translation>
    </message>
    <message>
        <source>94.00 MB of cache, clear now&gt;</source>
        <translation>94,00 MB cache, rensa nu&gt;</translation>
    </message>
    <message>
        <source>Program runs on startup</source>
        <translation>Starta programmet vid systemstart</translation>
    </message>
    <message>
        <source>Hide adult websites within the program</source>
        <translation>Dölj webbplatser för vuxna i programmet</translation>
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
        <translation>Lägg till i konverteraren</translation>
    </message>
    <message>
        <source>Add to Compressor</source>
        <translation>Lägg till i komprimeraren</translation>
    </message>
    <message>
        <source>Add to Trimmer</source>
        <translation>Lägg till i trimmern</translation>
    </message>
    <message>
        <source>Add to Merger</source>
        <translation>Lägg till i sammanfogaren</translation>
    </message>
</context>
<context>
    <name>notification_stttingClass</name>
    <message>
        <source>When close the panel</source>
        <translation>När panelen stängs</translation>
    </message>
    <message>
        <source>Notification</source>
        <translation>Avisering</translation>
    </message>
    <message>
        <source>Show notification when download is finished</source>
        <translation>Visa avisering när nedladdningen är klar</translation>
    </message>
    <message>
        <source>Minimize to system tray when application is closed</source>
        <translation>Minimera till systemfältet när programmet stängs</translation>
    </message>
    <message>
        <source>Display all adult content</source>
        <translation>Visa allt innehåll för vuxna</translation>
    </message>
</context>
<context>
    <name>parseWindow</name>
    <message>
        <source>Parse Window</source>
        <translation>Klistra in länk</translation>
    </message>
    <message>
        <source>Downloader</source>
        <translation>Nedladdare</translation>
    </message>
    <message>
        <source>Paste video URL here.</source>
        <translation>Klistra in videolänken här.</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Kvalitet</translation>
    </message>
    <message>
        <source>Advanced Setting</source>
        <translation>Avancerade inställningar</translation>
    </message>
    <message>
        <source>Download subtitles if available</source>
        <translation>Ladda ner undertexter om de finns</translation>
    </message>
    <message>
        <source>Hide thumbnails of adult videos when search &amp;&amp; downloading</source>
        <translation>Dölj miniatyrer av vuxenvideor vid sökning &amp;&amp; nedladdning</translation>
    </message>
    <message>
        <source>File Location: </source>
        <translation>Filplats: </translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Ändra</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Ladda ner</translation>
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
        <translation>Klicka för att klistra in länk(ar)</translation>
    </message>
</context>
<context>
    <name>repair_dialog</name>
    <message>
        <source>Please describe your problem and attach the screenshot, so we can help you solve the problem.</source>
        <translation>Beskriv problemet och bifoga en skärmbild, så kan vi hjälpa dig att lösa det.</translation>
    </message>
    <message>
        <source>fixing youtube downloads</source>
        <translation>YouTube-nedladdningar åtgärdas</translation>
    </message>
    <message>
        <source>YouTube downloads are temporarily unavailable due to recent changes on the YouTube platform.
We&apos;re urgently updating our system to restore this feature ASAP. Thanks for your patience.</source>
        <translation>YouTube-nedladdningar är tillfälligt otillgängliga på grund av nya ändringar på YouTube.
Vi uppdaterar vårt system för att återställa funktionen så snart som möjligt. Tack för ditt tålamod.</translation>
    </message>
    <message>
        <source>Got It</source>
        <translation>Uppfattat</translation>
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
        <translation>Läser in...</translation>
    </message>
    <message>
        <source>Parsing failed</source>
        <translation>Analysen misslyckades</translation>
    </message>
    <message>
        <source>Please log in to your YouTube account and try again.</source>
        <translation>Logga in på ditt YouTube-konto och försök igen.</translation>
    </message>
    <message>
        <source>Please try again later.</source>
        <translation>Försök igen senare.</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Försök igen</translation>
    </message>
    <message>
        <source>Subtitles/Lyrics</source>
        <translation>Undertexter/låttext</translation>
    </message>
    <message>
        <source>Audio Track</source>
        <translation>Ljudspår</translation>
    </message>
    <message>
        <source>C:/Users/Administrator/AppData/Local/Tunebrook/storage/ </source>
        <translation>C:/Users/Administrator/AppData/Local/Tunebrook/storage/ </translation>
    </message>
    <message>
        <source>Change </source>
        <translation>Ändra </translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Ladda ner</translation>
    </message>
</context>
<context>
    <name>settingFrame</name>
    <message>
        <source>Settings</source>
        <translation>Inställningar</translation>
    </message>
    <message>
        <source>Custom Save</source>
        <translation>Anpassad lagring</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allmänt</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Nedladdning</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Konto</translation>
    </message>
    <message>
        <source>Genres</source>
        <translation>Genrer</translation>
    </message>
    <message>
        <source>Notification</source>
        <translation>Avisering</translation>
    </message>
</context>
</TS>
