<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Version:</source>
        <translation>Versie:</translation>
    </message>
    <message>
        <source>Updated: </source>
        <translation>Bijgewerkt: </translation>
    </message>
    <message>
        <source>Check for Updates &gt;</source>
        <translation>Controleren op updates &gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;font-size:14px;&quot;&gt;%1 is available on Windows, macOS. &lt;/span&gt;&lt;span style=&quot;font-size:14px; color: %2; &quot;&gt;Learn More &amp;gt;&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;font-size:14px;&quot;&gt;%1 is beschikbaar voor Windows en macOS. &lt;/span&gt;&lt;span style=&quot;font-size:14px; color: %2; &quot;&gt;Meer informatie &amp;gt;&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;font-size:14px;font-family: &apos;Poppins&apos;, &apos;Microsoft YaHei&apos;;&quot;&gt;%2 is available on Windows, macOS and Android. &lt;/span&gt;&lt;span style=&quot;font-size:14px;                                 color:%1;font-family: &apos;Poppins&apos;, &apos;Microsoft YaHei&apos;;&quot;&gt;Learn More &amp;gt;&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;font-size:14px;font-family: &apos;Poppins&apos;, &apos;Microsoft YaHei&apos;;&quot;&gt;%2 is beschikbaar voor Windows, macOS en Android. &lt;/span&gt;&lt;span style=&quot;font-size:14px;                                 color:%1;font-family: &apos;Poppins&apos;, &apos;Microsoft YaHei&apos;;&quot;&gt;Meer informatie &amp;gt;&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>AccountDialog</name>
    <message>
        <source>No answer came from the server, but the change may have been made. Please check your account before trying again.</source>
        <translation>Er kwam geen antwoord van de server, maar de wijziging is mogelijk wel doorgevoerd. Controleer uw account voordat u het opnieuw probeert.</translation>
    </message>
</context>
<context>
    <name>ActivateAccountWindow</name>
    <message>
        <source>Set Password</source>
        <translation>Wachtwoord instellen</translation>
    </message>
    <message>
        <source>Your account does not have a password yet.</source>
        <translation>Uw account heeft nog geen wachtwoord.</translation>
    </message>
    <message>
        <source>Please set one to log in on other devices.</source>
        <translation>Stel er een in om op andere apparaten in te loggen.</translation>
    </message>
</context>
<context>
    <name>AutoCloseFailedBox</name>
    <message>
        <source>Message</source>
        <translation>Melding</translation>
    </message>
    <message>
        <source>Share link copied.</source>
        <translation>Deellink gekopieerd.</translation>
    </message>
</context>
<context>
    <name>AutoCloseFloatTip</name>
    <message>
        <source>Message</source>
        <translation>Melding</translation>
    </message>
    <message>
        <source>Click here to select multiple items you want to download.</source>
        <translation>Klik hier om meerdere items te selecteren die u wilt downloaden.</translation>
    </message>
    <message>
        <source>Select to download</source>
        <translation>Selecteren om te downloaden</translation>
    </message>
    <message>
        <source>Learn how to download directly with the web browser.</source>
        <translation>Zo downloadt u direct via de webbrowser.</translation>
    </message>
    <message>
        <source>Download Hi-Res audio or HD video here.</source>
        <translation>Download hier hi-res audio of HD-video.</translation>
    </message>
</context>
<context>
    <name>AutoCloseMessageBox</name>
    <message>
        <source>Message</source>
        <translation>Melding</translation>
    </message>
    <message>
        <source>Share link copied.</source>
        <translation>Deellink gekopieerd.</translation>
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
        <translation>104 mln. weergaven - 2 jaar geleden</translation>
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
        <translation>104 mln. weergaven - 2 jaar geleden</translation>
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
        <translation>Geselecteerd</translation>
    </message>
</context>
<context>
    <name>BatchPage</name>
    <message>
        <source> views - </source>
        <translation> weergaven - </translation>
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
        <translation>Formaat</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Kwaliteit</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>File Location:</source>
        <translation>Bestandslocatie:</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Wijzigen</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Downloaden</translation>
    </message>
    <message>
        <source>Skip downloaded</source>
        <translation>Gedownloade overslaan</translation>
    </message>
    <message>
        <source>Change saved Folder</source>
        <translation>Opslagmap wijzigen</translation>
    </message>
</context>
<context>
    <name>CefBrowserWidget</name>
    <message>
        <source>At most %1 tabs can be open: close one to open another.</source>
        <translation>Er kunnen maximaal %1 tabbladen open zijn: sluit er een om een ander te openen.</translation>
    </message>
    <message>
        <source>Pop-up blocked</source>
        <translation>Pop-up geblokkeerd</translation>
    </message>
    <message>
        <source>A page is not answering, and the other pages wait for it. End the page?</source>
        <translation>Een pagina reageert niet en de andere pagina&apos;s wachten erop. Pagina beëindigen?</translation>
    </message>
    <message>
        <source>The page &quot;%1&quot; is not answering, and the other pages wait for it. End the page?</source>
        <translation>De pagina ‘%1’ reageert niet en de andere pagina&apos;s wachten erop. Pagina beëindigen?</translation>
    </message>
    <message>
        <source>End the page</source>
        <translation>Pagina beëindigen</translation>
    </message>
    <message>
        <source>Wait</source>
        <translation>Wachten</translation>
    </message>
</context>
<context>
    <name>ChangeDefaultPasswordWindow</name>
    <message>
        <source>Change Default Password</source>
        <translation>Standaardwachtwoord wijzigen</translation>
    </message>
    <message>
        <source>You are currently logged in with the default password.</source>
        <translation>U bent momenteel ingelogd met het standaardwachtwoord.</translation>
    </message>
    <message>
        <source>Please change it to keep your account safe.</source>
        <translation>Wijzig het om uw account te beveiligen.</translation>
    </message>
    <message>
        <source>New Password</source>
        <translation>Nieuw wachtwoord</translation>
    </message>
    <message>
        <source>Password must be 6-18 characters</source>
        <translation>Wachtwoord moet 6-18 tekens bevatten</translation>
    </message>
    <message>
        <source>Confirm New Password</source>
        <translation>Nieuw wachtwoord bevestigen</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Verzenden</translation>
    </message>
    <message>
        <source>Changed successfully.</source>
        <translation>Wijziging geslaagd.</translation>
    </message>
</context>
<context>
    <name>ChangeEmailWindow</name>
    <message>
        <source>Change email address</source>
        <translation>E-mailadres wijzigen</translation>
    </message>
    <message>
        <source>You can only change your email address once a 
month. Password is required for verification.</source>
        <translation>U kunt uw e-mailadres maar één keer per 
maand wijzigen. Ter verificatie is uw wachtwoord nodig.</translation>
    </message>
    <message>
        <source>Current email</source>
        <translation>Huidig e-mailadres</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>New email</source>
        <translation>Nieuw e-mailadres</translation>
    </message>
    <message>
        <source>Current password</source>
        <translation>Huidig wachtwoord</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Verzenden</translation>
    </message>
    <message>
        <source>Your email has been changed.</source>
        <translation>Uw e-mailadres is gewijzigd.</translation>
    </message>
</context>
<context>
    <name>ChangePasswordWindow</name>
    <message>
        <source>Change password</source>
        <translation>Wachtwoord wijzigen</translation>
    </message>
    <message>
        <source>Current password</source>
        <translation>Huidig wachtwoord</translation>
    </message>
    <message>
        <source>Enter your current password</source>
        <translation>Voer uw huidige wachtwoord in</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>Nieuw wachtwoord</translation>
    </message>
    <message>
        <source>Use 6 or more characters</source>
        <translation>Minimaal 6 tekens</translation>
    </message>
    <message>
        <source>Confirm new password</source>
        <translation>Nieuw wachtwoord bevestigen</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Verzenden</translation>
    </message>
    <message>
        <source>Your password has been changed.</source>
        <translation>Uw wachtwoord is gewijzigd.</translation>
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
        <translation>Browsegegevens wissen</translation>
    </message>
    <message>
        <source>Removes the pages and pictures the built-in browser keeps to load sites faster, and its history of visited links.</source>
        <translation>Verwijdert de pagina&apos;s en afbeeldingen die de ingebouwde browser bewaart om sites sneller te laden, en de geschiedenis van bezochte links.</translation>
    </message>
    <message>
        <source>Also remove cookies and site data (signs you out of most sites)</source>
        <translation>Ook cookies en sitegegevens verwijderen (u wordt bij de meeste sites uitgelogd)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Wissen</translation>
    </message>
</context>
<context>
    <name>CloseTipDialog</name>
    <message>
        <source>Minimize to system tray</source>
        <translation>Minimaliseren naar systeemvak</translation>
    </message>
    <message>
        <source>Close application</source>
        <translation>Programma afsluiten</translation>
    </message>
    <message>
        <source>Don&apos;t show this again</source>
        <translation>Niet meer weergeven</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Exit Reminder</source>
        <translation>Herinnering bij afsluiten</translation>
    </message>
    <message>
        <source>Close Tip Dialog</source>
        <translation>Bij sluiten</translation>
    </message>
    <message>
        <source>You want to:</source>
        <translation>Wat wilt u doen?</translation>
    </message>
</context>
<context>
    <name>DeleteMessageBox</name>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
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
        <translation>Geen enkel programma kon &quot;%1&quot; openen</translation>
    </message>
    <message>
        <source>No program could open the folder &quot;%1&quot;</source>
        <translation>Geen enkel programma kon de map &quot;%1&quot; openen</translation>
    </message>
</context>
<context>
    <name>DiskFullDialog</name>
    <message>
        <source>Disk Full Dialog</source>
        <translation>Schijf vol</translation>
    </message>
    <message>
        <source>Insufficient disk space. Continuing may cause a crash or download failure. Do you want to change the download path?</source>
        <translation>Onvoldoende schijfruimte. Doorgaan kan leiden tot een crash of mislukte downloads. Wilt u de downloadlocatie wijzigen?</translation>
    </message>
    <message>
        <source>Don&apos;t show this again</source>
        <translation>Niet meer weergeven</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nee</translation>
    </message>
    <message>
        <source>The disk of Tunebrook&apos;s data folder, where unfinished downloads are kept, is full:
%1
Free some space there, then retry the downloads.</source>
        <translation>De schijf van de gegevensmap van Tunebrook, waar onvoltooide downloads staan, is vol:
%1
Maak daar ruimte vrij en probeer de downloads daarna opnieuw.</translation>
    </message>
</context>
<context>
    <name>DownloadCompleteTips</name>
    <message>
        <source>Download complete</source>
        <translation>Download voltooid</translation>
    </message>
    <message>
        <source>File download completed.</source>
        <translation>Het bestand is gedownload.</translation>
    </message>
    <message>
        <source>Click to check &gt;</source>
        <translation>Bekijken &gt;</translation>
    </message>
</context>
<context>
    <name>DownloadManager</name>
    <message>
        <source>%1 downloaded.</source>
        <translation>%1 gedownload.</translation>
    </message>
    <message>
        <source>Show in folder</source>
        <translation>In map tonen</translation>
    </message>
    <message>
        <source>Downloading %1: %2 %</source>
        <translation>%1 downloaden: %2 %</translation>
    </message>
    <message>
        <source>Downloading %1: %2</source>
        <translation>%1 downloaden: %2</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>%1 was not downloaded: %2.</source>
        <translation>%1 is niet gedownload: %2.</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Opnieuw proberen</translation>
    </message>
</context>
<context>
    <name>DownloadSetting</name>
    <message>
        <source>Best Quality</source>
        <translation>Beste kwaliteit</translation>
    </message>
    <message>
        <source>1 Task</source>
        <translation>1 taak</translation>
    </message>
    <message>
        <source>%1 Tasks</source>
        <translation>%1 taken</translation>
    </message>
    <message>
        <source>High intensity might increase overall download performance but it may also lead to temporary IP address ban by YouTube.</source>
        <translation>Een hoge intensiteit kan de downloadprestaties verbeteren, maar kan ook leiden tot een tijdelijke IP-blokkade door YouTube.</translation>
    </message>
    <message>
        <source>Select Save Location</source>
        <translation>Opslaglocatie kiezen</translation>
    </message>
    <message>
        <source>This folder cannot be written to. Please choose another one.</source>
        <translation>In deze map kan niet worden geschreven. Kies een andere map.</translation>
    </message>
</context>
<context>
    <name>DownloadWarningWd</name>
    <message>
        <source>For YouTube download: Downloading too many videos in a short time may result in a temporary IP block by YouTube. We recommend limiting your total downloads(e.g., under 500 per day) and reducing the maximum number of Max download tasks(e.g., 3 or fewer).</source>
        <translation>YouTube-downloads: te veel video&apos;s in korte tijd downloaden kan leiden tot een tijdelijke IP-blokkade door YouTube. We raden aan het totale aantal downloads te beperken (bijv. minder dan 500 per dag) en het maximum aantal downloadtaken te verlagen (bijv. 3 of minder).</translation>
    </message>
</context>
<context>
    <name>DownloadedMainWd</name>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Muziek</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Afbeelding</translation>
    </message>
</context>
<context>
    <name>DownloadedMenu</name>
    <message>
        <source>Downloaded Menu</source>
        <translation>Menu Gedownload</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Afspelen</translation>
    </message>
    <message>
        <source>Add to Playlist</source>
        <translation>Toevoegen aan afspeellijst</translation>
    </message>
    <message>
        <source>Open File Location</source>
        <translation>Bestandslocatie openen</translation>
    </message>
    <message>
        <source>Open Link in Browse</source>
        <translation>Link openen in browser</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>Link kopiëren</translation>
    </message>
    <message>
        <source>Auto-Fix MP3 Tags↗</source>
        <translation>MP3-tags automatisch corrigeren↗</translation>
    </message>
    <message>
        <source>Find Song Lyrics↗</source>
        <translation>Songtekst zoeken↗</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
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
        <translation>Bestand bestaat niet</translation>
    </message>
    <message>
        <source>Open File Location</source>
        <translation>Bestandslocatie openen</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Meer</translation>
    </message>
    <message>
        <source>No lyrics</source>
        <translation>Geen songtekst</translation>
    </message>
    <message>
        <source>No subtitles</source>
        <translation>Geen ondertitels</translation>
    </message>
    <message>
        <source>The lyrics could not be downloaded with this song.</source>
        <translation>De songtekst kon niet met dit nummer worden gedownload.</translation>
    </message>
    <message>
        <source>The subtitles could not be downloaded with this video.</source>
        <translation>De ondertitels konden niet met deze video worden gedownload.</translation>
    </message>
</context>
<context>
    <name>DownloadingMenu</name>
    <message>
        <source>Downloading Menu</source>
        <translation>Menu Bezig met downloaden</translation>
    </message>
    <message>
        <source>End Download</source>
        <translation>Download beëindigen</translation>
    </message>
    <message>
        <source>Open Link in Browse</source>
        <translation>Link openen in browser</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>Link kopiëren</translation>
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
        <translation>Download beëindigen</translation>
    </message>
    <message>
        <source>Open link in Browser</source>
        <translation>Link openen in browser</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>Link kopiëren</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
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
        <translation>Inloggen</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Gepauzeerd</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stoppen</translation>
    </message>
    <message>
        <source>End Download</source>
        <translation>Download beëindigen</translation>
    </message>
    <message>
        <source>Waiting in queue</source>
        <translation>In wachtrij</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pauzeren</translation>
    </message>
    <message>
        <source>Converting music</source>
        <translation>Muziek wordt geconverteerd</translation>
    </message>
    <message>
        <source>Mergeing video</source>
        <translation>Video wordt samengevoegd</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Downloaden</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Download requires login to the source site.</source>
        <translation>Voor deze download moet u inloggen op de bronsite.</translation>
    </message>
    <message>
        <source>This is a private video.</source>
        <translation>Dit is een privévideo.</translation>
    </message>
    <message>
        <source>No access to this content.</source>
        <translation>Geen toegang tot deze inhoud.</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Fout: %1</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Opnieuw proberen</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Melden</translation>
    </message>
    <message>
        <source>Not enough disk space</source>
        <translation>Onvoldoende schijfruimte</translation>
    </message>
    <message>
        <source>Sign-in needed (%1)</source>
        <translation>Inloggen vereist (%1)</translation>
    </message>
    <message>
        <source>Open the site in Browse</source>
        <translation>Site openen in Bladeren</translation>
    </message>
    <message>
        <source>Chosen audio language not offered: original audio</source>
        <translation>Gekozen taal ontbreekt: originele audio</translation>
    </message>
    <message>
        <source>The stream has no audio in the language you chose, so its original audio is downloaded.</source>
        <translation>De stream heeft geen audio in de gekozen taal, dus wordt de originele audio gedownload.</translation>
    </message>
    <message>
        <source>Certificate Not Trusted</source>
        <translation>Certificaat niet vertrouwd</translation>
    </message>
    <message>
        <source>The server sent something that is not this media</source>
        <translation>De server stuurde niet dit mediabestand</translation>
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
        <translation>Bezig met downloaden (</translation>
    </message>
    <message>
        <source>Max download tasks:</source>
        <translation>Max. taken:</translation>
    </message>
    <message>
        <source>Start All</source>
        <translation>Alles starten</translation>
    </message>
    <message>
        <source>Pause All</source>
        <translation>Alles pauzeren</translation>
    </message>
    <message>
        <source>Boost Speed</source>
        <translation>Versnellen</translation>
    </message>
    <message>
        <source>Waiting in queue</source>
        <translation>In wachtrij</translation>
    </message>
    <message>
        <source>Converting music ...</source>
        <translation>Muziek wordt geconverteerd ...</translation>
    </message>
    <message>
        <source>Merging video ...</source>
        <translation>Video wordt samengevoegd ...</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Gepauzeerd</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stoppen</translation>
    </message>
    <message>
        <source>Do you really want to delete the list?</source>
        <translation>Wilt u de lijst echt verwijderen?</translation>
    </message>
    <message>
        <source>1 Task</source>
        <translation>1 taak</translation>
    </message>
    <message>
        <source>2 Tasks</source>
        <translation>2 taken</translation>
    </message>
    <message>
        <source>3 Tasks</source>
        <translation>3 taken</translation>
    </message>
    <message>
        <source>4 Tasks</source>
        <translation>4 taken</translation>
    </message>
    <message>
        <source>5 Tasks</source>
        <translation>5 taken</translation>
    </message>
    <message>
        <source>6 Tasks</source>
        <translation>6 taken</translation>
    </message>
    <message>
        <source>Change file location</source>
        <translation>Bestandslocatie wijzigen</translation>
    </message>
    <message>
        <source>Changed successfully.</source>
        <translation>Wijziging geslaagd.</translation>
    </message>
    <message>
        <source>Your current download location is</source>
        <translation>Uw huidige downloadlocatie is</translation>
    </message>
    <message>
        <source>You can change it in the Settings.</source>
        <translation>U kunt deze wijzigen in Instellingen.</translation>
    </message>
    <message>
        <source>Open File Location</source>
        <translation>Bestandslocatie openen</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Alles verwijderen</translation>
    </message>
    <message>
        <source>For YouTube download: High intensity can improve speed but may lead to a temporary IP block</source>
        <translation>YouTube-downloads: een hoge intensiteit kan sneller zijn, maar kan leiden tot een tijdelijke IP-blokkade</translation>
    </message>
    <message>
        <source>Do you really want to delete this recording?</source>
        <translation>Wilt u deze opname echt verwijderen?</translation>
    </message>
    <message>
        <source>Waiting for the network</source>
        <translation>Wachten op netwerk</translation>
    </message>
    <message>
        <source>Waiting for the server</source>
        <translation>Wachten op server</translation>
    </message>
    <message>
        <source>Waiting for the proxy</source>
        <translation>Wachten op proxy</translation>
    </message>
    <message>
        <source>The site is sending very slowly</source>
        <translation>De site verstuurt heel traag</translation>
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
        <translation>Duur</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Under 4 minutes</source>
        <translation>Korter dan 4 minuten</translation>
    </message>
    <message>
        <source>4 - 20 minutes</source>
        <translation>4 - 20 minuten</translation>
    </message>
    <message>
        <source>Over 20 minutes</source>
        <translation>Langer dan 20 minuten</translation>
    </message>
    <message>
        <source>Upload Date</source>
        <translation>Uploaddatum</translation>
    </message>
    <message>
        <source>This week</source>
        <translation>Deze week</translation>
    </message>
    <message>
        <source>This month</source>
        <translation>Deze maand</translation>
    </message>
    <message>
        <source>This year</source>
        <translation>Dit jaar</translation>
    </message>
</context>
<context>
    <name>ForgetpwdWindow</name>
    <message>
        <source>Parse Window</source>
        <translation>Wachtwoord vergeten</translation>
    </message>
    <message>
        <source>Forget Password</source>
        <translation>Wachtwoord vergeten</translation>
    </message>
    <message>
        <source>Don&apos;t worry. We will send an email to help you reset your password.</source>
        <translation>Geen zorgen. We sturen u een e-mail waarmee u uw wachtwoord opnieuw kunt instellen.</translation>
    </message>
    <message>
        <source> Please enter your registered Email</source>
        <translation> Voer uw geregistreerde e-mailadres in</translation>
    </message>
    <message>
        <source>Send Email</source>
        <translation>E-mail verzenden</translation>
    </message>
    <message>
        <source> Return to Login</source>
        <translation> Terug naar inloggen</translation>
    </message>
    <message>
        <source>Please check your inbox/spam to reset password.</source>
        <translation>Controleer uw inbox/spam om uw wachtwoord opnieuw in te stellen.</translation>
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
        <translation>U bent nu in de modus Volledig scherm. Druk op ESC om deze te verlaten!</translation>
    </message>
</context>
<context>
    <name>GeneralSetting</name>
    <message>
        <source>%1 MB of cache cleaned.</source>
        <translation>%1 MB cache gewist.</translation>
    </message>
    <message>
        <source>Select Save Location</source>
        <translation>Opslaglocatie kiezen</translation>
    </message>
    <message>
        <source>This folder cannot be written to. Please choose another one.</source>
        <translation>In deze map kan niet worden geschreven. Kies een andere map.</translation>
    </message>
    <message>
        <source>The start with the desktop session could not be changed.</source>
        <translation>Automatisch starten met de bureaubladsessie kon niet worden gewijzigd.</translation>
    </message>
    <message>
        <source>%1 MB of cache cleaned. Site sign-ins were cleared too.</source>
        <translation>%1 MB cache gewist. Inloggegevens van sites zijn ook gewist.</translation>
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
        <translation>Tip 1. Klik op &quot;MP4&quot; of &quot;MP3&quot; om direct te downloaden volgens uw instellingen.</translation>
    </message>
    <message>
        <source>How to download</source>
        <translation>Zo downloadt u</translation>
    </message>
    <message>
        <source>How to Download?</source>
        <translation>Hoe download ik?</translation>
    </message>
    <message>
        <source>Type songs, artists, albums, or lyrics. Then, click on the Search button.</source>
        <translation>Typ nummers, artiesten, albums of songteksten. Klik dan op de knop Zoeken.</translation>
    </message>
    <message>
        <source>Got it!</source>
        <translation>Begrepen!</translation>
    </message>
    <message>
        <source>Tip 1. Click &quot;MP3&quot; or &quot;MP4&quot; button to download directly according to your Settings.</source>
        <translation>Tip 1. Klik op &quot;MP3&quot; of &quot;MP4&quot; om direct te downloaden volgens uw instellingen.</translation>
    </message>
    <message>
        <source>Tip 2. Click &quot;Download&quot; button to select formats and quality, and download.</source>
        <translation>Tip 2. Klik op &quot;Downloaden&quot; om formaat en kwaliteit te kiezen en te downloaden.</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Have question? Go to &lt;span style=&quot;text-decoration: underline;&quot;&gt;Help Center&lt;/span&gt; &amp;gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Vragen? Ga naar het &lt;span style=&quot;text-decoration: underline;&quot;&gt;Helpcentrum&lt;/span&gt; &amp;gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Search by username, hashtag, or any term related to the topic you are interested in.</source>
        <translation>Zoek op gebruikersnaam, hashtag of een term over het onderwerp dat u interesseert.</translation>
    </message>
    <message>
        <source>Search by keywords or paste URLs. Then, click on the Search button.</source>
        <translation>Zoek op trefwoorden of plak URL&apos;s. Klik dan op de knop Zoeken.</translation>
    </message>
</context>
<context>
    <name>HowToDownloadForSearch</name>
    <message>
        <source>OK, I see.</source>
        <translation>OK, begrepen.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Instellingen</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Beste</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;font-size:16px;&quot;&gt;Click &quot;%3&lt;span style=&quot;font-size:16px;&quot;&gt;&quot; to download with just one-click. Your current format and quality are %1 and %2.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;font-size:16px;&quot;&gt;Klik op &quot;%3&lt;span style=&quot;font-size:16px;&quot;&gt;&quot; om met één klik te downloaden. Uw huidige formaat en kwaliteit zijn %1 en %2.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>HowToDownloadForSites10</name>
    <message>
        <source>How to download from sites</source>
        <translation>Downloaden van websites</translation>
    </message>
    <message>
        <source>Got it!</source>
        <translation>Begrepen!</translation>
    </message>
    <message>
        <source>How to Download from Supported Sites?</source>
        <translation>Hoe download ik van ondersteunde websites?</translation>
    </message>
    <message>
        <source>Go to the site you&apos;re interested in.</source>
        <translation>Ga naar de website die u interesseert.</translation>
    </message>
    <message>
        <source>Play the video or audio you want to download.</source>
        <translation>Speel de video of audio af die u wilt downloaden.</translation>
    </message>
    <message>
        <source>Click on the download button and then select format and quality.</source>
        <translation>Klik op de downloadknop en kies formaat en kwaliteit.</translation>
    </message>
</context>
<context>
    <name>LanguageTable</name>
    <message>
        <source>None</source>
        <translation>Geen</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Engels</translation>
    </message>
    <message>
        <source>Abkhazian</source>
        <translation>Abchazisch</translation>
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
        <translation>Albanees</translation>
    </message>
    <message>
        <source>Amharic</source>
        <translation>Amhaars</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>Arabisch</translation>
    </message>
    <message>
        <source>Aragonese</source>
        <translation>Aragonees</translation>
    </message>
    <message>
        <source>Armenian</source>
        <translation>Armeens</translation>
    </message>
    <message>
        <source>Assamese</source>
        <translation>Assamees</translation>
    </message>
    <message>
        <source>Avaric</source>
        <translation>Avarisch</translation>
    </message>
    <message>
        <source>Avestan</source>
        <translation>Avestisch</translation>
    </message>
    <message>
        <source>Aymara</source>
        <translation>Aymara</translation>
    </message>
    <message>
        <source>Azerbaijani</source>
        <translation>Azerbeidzjaans</translation>
    </message>
    <message>
        <source>Bambara</source>
        <translation>Bambara</translation>
    </message>
    <message>
        <source>Bashkir</source>
        <translation>Basjkiers</translation>
    </message>
    <message>
        <source>Basque</source>
        <translation>Baskisch</translation>
    </message>
    <message>
        <source>Belarusian</source>
        <translation>Belarussisch</translation>
    </message>
    <message>
        <source>Bengali</source>
        <translation>Bengaals</translation>
    </message>
    <message>
        <source>Bihari languages</source>
        <translation>Bihaarse talen</translation>
    </message>
    <message>
        <source>Bislama</source>
        <translation>Bislama</translation>
    </message>
    <message>
        <source>Bosnian</source>
        <translation>Bosnisch</translation>
    </message>
    <message>
        <source>Breton</source>
        <translation>Bretons</translation>
    </message>
    <message>
        <source>Bulgarian</source>
        <translation>Bulgaars</translation>
    </message>
    <message>
        <source>Burmese</source>
        <translation>Birmaans</translation>
    </message>
    <message>
        <source>Catalan, Valencian</source>
        <translation>Catalaans</translation>
    </message>
    <message>
        <source>Chamorro</source>
        <translation>Chamorro</translation>
    </message>
    <message>
        <source>Chechen</source>
        <translation>Tsjetsjeens</translation>
    </message>
    <message>
        <source>Chichewa, Chewa, Nyanja</source>
        <translation>Nyanja</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>Chinees</translation>
    </message>
    <message>
        <source>Chuvash</source>
        <translation>Tsjoevasjisch</translation>
    </message>
    <message>
        <source>Cornish</source>
        <translation>Cornish</translation>
    </message>
    <message>
        <source>Corsican</source>
        <translation>Corsicaans</translation>
    </message>
    <message>
        <source>Cree</source>
        <translation>Cree</translation>
    </message>
    <message>
        <source>Croatian</source>
        <translation>Kroatisch</translation>
    </message>
    <message>
        <source>Czech</source>
        <translation>Tsjechisch</translation>
    </message>
    <message>
        <source>Danish</source>
        <translation>Deens</translation>
    </message>
    <message>
        <source>Divehi, Dhivehi, Maldivian</source>
        <translation>Divehi</translation>
    </message>
    <message>
        <source>Dutch, Flemish</source>
        <translation>Nederlands</translation>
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
        <translation>Estisch</translation>
    </message>
    <message>
        <source>Ewe</source>
        <translation>Ewe</translation>
    </message>
    <message>
        <source>Faroese</source>
        <translation>Faeröers</translation>
    </message>
    <message>
        <source>Fijian</source>
        <translation>Fijisch</translation>
    </message>
    <message>
        <source>Finnish</source>
        <translation>Fins</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Frans</translation>
    </message>
    <message>
        <source>Western Frisian</source>
        <translation>Fries</translation>
    </message>
    <message>
        <source>Fulah</source>
        <translation>Fulah</translation>
    </message>
    <message>
        <source>Gaelic, Scottish Gaelic</source>
        <translation>Schots-Gaelisch</translation>
    </message>
    <message>
        <source>Galician</source>
        <translation>Galicisch</translation>
    </message>
    <message>
        <source>Georgian</source>
        <translation>Georgisch</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Duits</translation>
    </message>
    <message>
        <source>Greek, Modern</source>
        <translation>Grieks</translation>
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
        <translation>Haïtiaans Creools</translation>
    </message>
    <message>
        <source>Hausa</source>
        <translation>Hausa</translation>
    </message>
    <message>
        <source>Hebrew</source>
        <translation>Hebreeuws</translation>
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
        <translation>Hiri Motu</translation>
    </message>
    <message>
        <source>Hungarian</source>
        <translation>Hongaars</translation>
    </message>
    <message>
        <source>Indonesian</source>
        <translation>Indonesisch</translation>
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
        <translation>Iers</translation>
    </message>
    <message>
        <source>Igbo</source>
        <translation>Igbo</translation>
    </message>
    <message>
        <source>Inupiaq</source>
        <translation>Inupiaq</translation>
    </message>
    <message>
        <source>Ido</source>
        <translation>Ido</translation>
    </message>
    <message>
        <source>Icelandic</source>
        <translation>IJslands</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italiaans</translation>
    </message>
    <message>
        <source>Inuktitut</source>
        <translation>Inuktitut</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Japans</translation>
    </message>
    <message>
        <source>Javanese</source>
        <translation>Javaans</translation>
    </message>
    <message>
        <source>Kalaallisut, Greenlandic</source>
        <translation>Groenlands</translation>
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
        <translation>Kasjmiri</translation>
    </message>
    <message>
        <source>Kazakh</source>
        <translation>Kazachs</translation>
    </message>
    <message>
        <source>Central Khmer</source>
        <translation>Khmer</translation>
    </message>
    <message>
        <source>Kikuyu, Gikuyu</source>
        <translation>Gikuyu</translation>
    </message>
    <message>
        <source>Kinyarwanda</source>
        <translation>Kinyarwanda</translation>
    </message>
    <message>
        <source>Kirghiz, Kyrgyz</source>
        <translation>Kirgizisch</translation>
    </message>
    <message>
        <source>Komi</source>
        <translation>Komi</translation>
    </message>
    <message>
        <source>Kongo</source>
        <translation>Kongo</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Koreaans</translation>
    </message>
    <message>
        <source>Kurdish</source>
        <translation>Koerdisch</translation>
    </message>
    <message>
        <source>Kuanyama, Kwanyama</source>
        <translation>Kuanyama</translation>
    </message>
    <message>
        <source>Latin</source>
        <translation>Latijn</translation>
    </message>
    <message>
        <source>Luxembourgish, Letzeburgesch</source>
        <translation>Luxemburgs</translation>
    </message>
    <message>
        <source>Ganda</source>
        <translation>Luganda</translation>
    </message>
    <message>
        <source>Limburgan, Limburger, Limburgish</source>
        <translation>Limburgs</translation>
    </message>
    <message>
        <source>Lingala</source>
        <translation>Lingala</translation>
    </message>
    <message>
        <source>Lao</source>
        <translation>Laotiaans</translation>
    </message>
    <message>
        <source>Lithuanian</source>
        <translation>Litouws</translation>
    </message>
    <message>
        <source>Luba-Katanga</source>
        <translation>Luba-Katanga</translation>
    </message>
    <message>
        <source>Latvian</source>
        <translation>Lets</translation>
    </message>
    <message>
        <source>Manx</source>
        <translation>Manx</translation>
    </message>
    <message>
        <source>Macedonian</source>
        <translation>Macedonisch</translation>
    </message>
    <message>
        <source>Malagasy</source>
        <translation>Malagassisch</translation>
    </message>
    <message>
        <source>Malay</source>
        <translation>Maleis</translation>
    </message>
    <message>
        <source>Malayalam</source>
        <translation>Malayalam</translation>
    </message>
    <message>
        <source>Maltese</source>
        <translation>Maltees</translation>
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
        <translation>Marshallees</translation>
    </message>
    <message>
        <source>Mongolian</source>
        <translation>Mongools</translation>
    </message>
    <message>
        <source>Nauru</source>
        <translation>Nauruaans</translation>
    </message>
    <message>
        <source>Navajo, Navaho</source>
        <translation>Navajo</translation>
    </message>
    <message>
        <source>North Ndebele</source>
        <translation>Noord-Ndebele</translation>
    </message>
    <message>
        <source>Nepali</source>
        <translation>Nepalees</translation>
    </message>
    <message>
        <source>Ndonga</source>
        <translation>Ndonga</translation>
    </message>
    <message>
        <source>Norwegian Bokmal</source>
        <translation>Noors - Bokmål</translation>
    </message>
    <message>
        <source>Norwegian Nynorsk</source>
        <translation>Noors - Nynorsk</translation>
    </message>
    <message>
        <source>Norwegian</source>
        <translation>Noors</translation>
    </message>
    <message>
        <source>Sichuan Yi, Nuosu</source>
        <translation>Yi</translation>
    </message>
    <message>
        <source>South Ndebele</source>
        <translation>Zuid-Ndbele</translation>
    </message>
    <message>
        <source>Occitan</source>
        <translation>Occitaans</translation>
    </message>
    <message>
        <source>Ojibwa</source>
        <translation>Ojibwa</translation>
    </message>
    <message>
        <source>Old Church Slavonic</source>
        <translation>Kerkslavisch</translation>
    </message>
    <message>
        <source>Oromo</source>
        <translation>Afaan Oromo</translation>
    </message>
    <message>
        <source>Oriya</source>
        <translation>Odia</translation>
    </message>
    <message>
        <source>Ossetian, Ossetic</source>
        <translation>Ossetisch</translation>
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
        <translation>Perzisch</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>Pools</translation>
    </message>
    <message>
        <source>Pashto, Pushto</source>
        <translation>Pasjtoe</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Portugees</translation>
    </message>
    <message>
        <source>Quechua</source>
        <translation>Quechua</translation>
    </message>
    <message>
        <source>Romansh</source>
        <translation>Reto-Romaans</translation>
    </message>
    <message>
        <source>Rundi</source>
        <translation>Kirundi</translation>
    </message>
    <message>
        <source>Romanian, Moldavian, Moldovan</source>
        <translation>Roemeens</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Russisch</translation>
    </message>
    <message>
        <source>Sanskrit</source>
        <translation>Sanskriet</translation>
    </message>
    <message>
        <source>Sardinian</source>
        <translation>Sardijns</translation>
    </message>
    <message>
        <source>Sindhi</source>
        <translation>Sindhi</translation>
    </message>
    <message>
        <source>Northern Sami</source>
        <translation>Noord-Samisch</translation>
    </message>
    <message>
        <source>Samoan</source>
        <translation>Samoaans</translation>
    </message>
    <message>
        <source>Sango</source>
        <translation>Sango</translation>
    </message>
    <message>
        <source>Serbian</source>
        <translation>Servisch</translation>
    </message>
    <message>
        <source>Shona</source>
        <translation>Shona</translation>
    </message>
    <message>
        <source>Sinhala, Sinhalese</source>
        <translation>Singalees</translation>
    </message>
    <message>
        <source>Slovak</source>
        <translation>Slowaaks</translation>
    </message>
    <message>
        <source>Slovenian</source>
        <translation>Sloveens</translation>
    </message>
    <message>
        <source>Somali</source>
        <translation>Somalisch</translation>
    </message>
    <message>
        <source>Southern Sotho</source>
        <translation>Zuid-Sotho</translation>
    </message>
    <message>
        <source>Spanish, Castilian</source>
        <translation>Spaans</translation>
    </message>
    <message>
        <source>Sundanese</source>
        <translation>Soendanees</translation>
    </message>
    <message>
        <source>Swahili</source>
        <translation>Swahili</translation>
    </message>
    <message>
        <source>Swati</source>
        <translation>Swazi</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>Zweeds</translation>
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
        <translation>Tadzjieks</translation>
    </message>
    <message>
        <source>Thai</source>
        <translation>Thai</translation>
    </message>
    <message>
        <source>Tigrinya</source>
        <translation>Tigrinya</translation>
    </message>
    <message>
        <source>Tibetan</source>
        <translation>Tibetaans</translation>
    </message>
    <message>
        <source>Turkmen</source>
        <translation>Turkmeens</translation>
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
        <translation>Tongaans</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>Turks</translation>
    </message>
    <message>
        <source>Tsonga</source>
        <translation>Tsonga</translation>
    </message>
    <message>
        <source>Tatar</source>
        <translation>Tataars</translation>
    </message>
    <message>
        <source>Twi</source>
        <translation>Twi</translation>
    </message>
    <message>
        <source>Tahitian</source>
        <translation>Tahitiaans</translation>
    </message>
    <message>
        <source>Uighur, Uyghur</source>
        <translation>Oeigoers</translation>
    </message>
    <message>
        <source>Ukrainian</source>
        <translation>Oekraïens</translation>
    </message>
    <message>
        <source>Urdu</source>
        <translation>Urdu</translation>
    </message>
    <message>
        <source>Uzbek</source>
        <translation>Oezbeeks</translation>
    </message>
    <message>
        <source>Venda</source>
        <translation>Venda</translation>
    </message>
    <message>
        <source>Vietnamese</source>
        <translation>Vietnamees</translation>
    </message>
    <message>
        <source>Volapuk</source>
        <translation>Volapük</translation>
    </message>
    <message>
        <source>Walloon</source>
        <translation>Waals</translation>
    </message>
    <message>
        <source>Welsh</source>
        <translation>Welsh</translation>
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
        <translation>Zoeloe</translation>
    </message>
    <message>
        <source>Original Audio</source>
        <translation>Originele audio</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Spaans</translation>
    </message>
</context>
<context>
    <name>LibraryItem</name>
    <message>
        <source>Error</source>
        <translation>Fout</translation>
    </message>
    <message>
        <source>Error Code(%1): %2</source>
        <translation>Foutcode (%1): %2</translation>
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
        <translation>Alles afspelen</translation>
    </message>
    <message>
        <source>Find local files</source>
        <translation>Lokale bestanden zoeken</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>This song is already in your playlist.</source>
        <translation>Dit nummer staat al in uw afspeellijst.</translation>
    </message>
    <message>
        <source>We couldn&apos;t find a match for </source>
        <translation>Geen resultaat gevonden voor </translation>
    </message>
    <message>
        <source>Do you really want to delete the list? Its files will be moved to the trash.</source>
        <translation>Wilt u de lijst echt verwijderen? De bestanden worden naar de prullenbak verplaatst.</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Alles verwijderen</translation>
    </message>
    <message>
        <source>Open File Location</source>
        <translation>Bestandslocatie openen</translation>
    </message>
</context>
<context>
    <name>LoadingWd</name>
    <message>
        <source>Loading</source>
        <translation>Laden</translation>
    </message>
</context>
<context>
    <name>LoginWindow</name>
    <message>
        <source>Login</source>
        <translation>Inloggen</translation>
    </message>
    <message>
        <source>Log in</source>
        <translation>Inloggen</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Wachtwoord</translation>
    </message>
    <message>
        <source>Remember password</source>
        <translation>Wachtwoord onthouden</translation>
    </message>
    <message>
        <source>Forgot password &gt;</source>
        <translation>Wachtwoord vergeten &gt;</translation>
    </message>
    <message>
        <source>New here? Sign up  &gt;</source>
        <translation>Nieuw hier? Registreren  &gt;</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Logged in successfully</source>
        <translation>Ingelogd</translation>
    </message>
    <message>
        <source>Failed to login.</source>
        <translation>Inloggen mislukt.</translation>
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
        <translation>Start</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Bladeren</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Zoeken</translation>
    </message>
    <message>
        <source>Products</source>
        <translation>Producten</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Bezig met downloaden</translation>
    </message>
    <message>
        <source>Erase Watermark</source>
        <translation>Watermerk verwijderen</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>Gedownload</translation>
    </message>
    <message>
        <source>Go to the website that interests you.</source>
        <translation>Ga naar de website die u interesseert.</translation>
    </message>
    <message>
        <source>Play the video or music you want to download.</source>
        <translation>Speel de video of muziek af die u wilt downloaden.</translation>
    </message>
    <message>
        <source>Play the video you want to download.</source>
        <translation>Speel de video af die u wilt downloaden.</translation>
    </message>
    <message>
        <source>Play the music or video you want to download.</source>
        <translation>Speel de muziek of video af die u wilt downloaden.</translation>
    </message>
    <message>
        <source>Click Download and select the quality.</source>
        <translation>Klik op Downloaden en kies de kwaliteit.</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Have question? Go to &lt;span style=&quot;text-decoration: underline;&quot;&gt;Help Center&lt;/span&gt; &amp;gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Vragen? Ga naar het &lt;span style=&quot;text-decoration: underline;&quot;&gt;Helpcentrum&lt;/span&gt; &amp;gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Inloggen</translation>
    </message>
</context>
<context>
    <name>MainTitleWd</name>
    <message>
        <source>Paste URL</source>
        <translation>URL plakken</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimaliseren</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Maximaliseren</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Vorig formaat</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Taal</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Instellingen</translation>
    </message>
    <message>
        <source>Help Center</source>
        <translation>Helpcentrum</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Controleren op updates</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Over %1</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Over</translation>
    </message>
    <message>
        <source>Download engine %1</source>
        <translation>Download-engine %1</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>&lt;html&gt;&lt;p&gt;Download in progress.&lt;br/&gt;Are you sure you want to quit? Some files may fail to download or retrieve data.&lt;/p&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;p&gt;Er wordt nog gedownload.&lt;br/&gt;Weet u zeker dat u wilt afsluiten? Sommige bestanden of gegevens worden dan mogelijk niet volledig gedownload.&lt;/p&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nee</translation>
    </message>
    <message>
        <source>Quit Anyway</source>
        <translation>Afsluiten</translation>
    </message>
    <message>
        <source>Keep Open</source>
        <translation>Open laten</translation>
    </message>
    <message>
        <source>Quit Now</source>
        <translation>Nu afsluiten</translation>
    </message>
    <message numerus="yes">
        <source>Filing %n finished download(s) into the library before quitting…</source>
        <translation>
            <numerusform>%n voltooide download wordt vóór het afsluiten in de bibliotheek opgeborgen…</numerusform>
            <numerusform>%n voltooide downloads worden vóór het afsluiten in de bibliotheek opgeborgen…</numerusform>
        </translation>
    </message>
    <message>
        <source>Saving the download list before quitting…</source>
        <translation>De downloadlijst wordt vóór het afsluiten opgeslagen…</translation>
    </message>
    <message>
        <source>Quit Now loses nothing: the next start finishes what is left.</source>
        <translation>‘Nu afsluiten’ verliest niets: de volgende start maakt af wat overblijft.</translation>
    </message>
    <message numerus="yes">
        <source>Another program is using Tunebrook&apos;s library file, so %n queued download(s) cannot be saved to it yet.
%1
Quitting now keeps them in a file beside it, and the next start saves them.</source>
        <translation>
            <numerusform>Een ander programma gebruikt het bibliotheekbestand van Tunebrook, dus %n download in de wachtrij kan er nog niet in worden opgeslagen.
%1
Nu afsluiten bewaart hem in een bestand ernaast, en de volgende start slaat hem op.</numerusform>
            <numerusform>Een ander programma gebruikt het bibliotheekbestand van Tunebrook, dus %n downloads in de wachtrij kunnen er nog niet in worden opgeslagen.
%1
Nu afsluiten bewaart ze in een bestand ernaast, en de volgende start slaat ze op.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n queued download(s) cannot be saved: %1.
%2
%3</source>
        <translation>
            <numerusform>%n download in de wachtrij kan niet worden opgeslagen: %1.
%2
%3</numerusform>
            <numerusform>%n downloads in de wachtrij kunnen niet worden opgeslagen: %1.
%2
%3</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Quitting now keeps them in a file beside it, and the next start that can write the library saves them.</source>
        <translation>
            <numerusform>Nu afsluiten bewaart hem in een bestand ernaast, en de volgende start die de bibliotheek kan schrijven slaat hem op.</numerusform>
            <numerusform>Nu afsluiten bewaart ze in een bestand ernaast, en de volgende start die de bibliotheek kan schrijven slaat ze op.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Quitting now loses them.</source>
        <translation>
            <numerusform>Nu afsluiten betekent dat hij verloren gaat.</numerusform>
            <numerusform>Nu afsluiten betekent dat ze verloren gaan.</numerusform>
        </translation>
    </message>
    <message>
        <source>the disk of the data folder is full or cannot be written</source>
        <translation>de schijf van de gegevensmap is vol of kan niet worden beschreven</translation>
    </message>
    <message>
        <source>Tunebrook may not write to the library file or its folder</source>
        <translation>Tunebrook mag niet schrijven naar het bibliotheekbestand of de map ervan</translation>
    </message>
    <message>
        <source>the library file is damaged</source>
        <translation>het bibliotheekbestand is beschadigd</translation>
    </message>
    <message>
        <source>the library file refused them (%1)</source>
        <translation>het bibliotheekbestand heeft ze geweigerd (%1)</translation>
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
        <translation>Wijzigen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Opnieuw proberen</translation>
    </message>
</context>
<context>
    <name>MultiCefBrowser</name>
    <message>
        <source>Refresh</source>
        <translation>Vernieuwen</translation>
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
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Zo downloadt u&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Click here to download music &amp; video</source>
        <translation>Klik hier om muziek en video te downloaden</translation>
    </message>
    <message>
        <source>Fast Download button</source>
        <translation>Snel downloaden</translation>
    </message>
    <message>
        <source>Nothing to parse. Please play videos or audio files first.</source>
        <translation>Niets om te analyseren. Speel eerst een video of audio af.</translation>
    </message>
    <message>
        <source>Authorize TikTok to unlock downloads of Favorites, Liked, and private videos.</source>
        <translation>Autoriseer TikTok om favorieten, video&apos;s die u leuk vindt en privévideo&apos;s te kunnen downloaden.</translation>
    </message>
    <message>
        <source>Authorize YouTube to unlock downloads of age-restricted videos, watch later, liked videos, and private content.</source>
        <translation>Autoriseer YouTube om video&apos;s met leeftijdsbeperking, Later bekijken, video&apos;s die u leuk vindt en privé-inhoud te kunnen downloaden.</translation>
    </message>
    <message>
        <source>Log in</source>
        <translation>Inloggen</translation>
    </message>
    <message>
        <source>Certificate Not Trusted</source>
        <translation>Certificaat niet vertrouwd</translation>
    </message>
    <message>
        <source>This site&apos;s certificate is not trusted, so the page was not opened.</source>
        <translation>Het certificaat van deze site wordt niet vertrouwd, dus de pagina is niet geopend.</translation>
    </message>
    <message>
        <source>Page Ended</source>
        <translation>Pagina beëindigd</translation>
    </message>
    <message>
        <source>This page stopped working and was ended.</source>
        <translation>Deze pagina werkte niet meer en is beëindigd.</translation>
    </message>
</context>
<context>
    <name>MusicHomePage</name>
    <message>
        <source>Home</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>How to Download?</source>
        <translation>Hoe download ik?</translation>
    </message>
    <message>
        <source>Search by keywords or paste URL here</source>
        <translation>Zoek op trefwoorden of plak hier een URL</translation>
    </message>
    <message>
        <source>Popular Sites</source>
        <translation>Populaire sites</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;View All&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Alles bekijken&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>View All</source>
        <translation>Alles bekijken</translation>
    </message>
    <message>
        <source>Get a quick start guide to Tunebrook</source>
        <translation>Snelstartgids voor Tunebrook</translation>
    </message>
    <message>
        <source>Browse on YouTube</source>
        <translation>Bladeren op YouTube</translation>
    </message>
    <message>
        <source>Get a quick start guide</source>
        <translation>Snelstartgids bekijken</translation>
    </message>
    <message>
        <source>The home page could not load</source>
        <translation>De startpagina kon niet worden geladen</translation>
    </message>
    <message>
        <source>The server answered with error %1.</source>
        <translation>De server antwoordde met fout %1.</translation>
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
        <translation>Titel</translation>
    </message>
</context>
<context>
    <name>MusicHomeSitesBlockWd</name>
    <message>
        <source>Home</source>
        <translation>Start</translation>
    </message>
</context>
<context>
    <name>MusicMoreWd</name>
    <message>
        <source>Play Music</source>
        <translation>Muziek afspelen</translation>
    </message>
    <message>
        <source>Add to Playlist</source>
        <translation>Toevoegen aan afspeellijst</translation>
    </message>
    <message>
        <source>Open file Location</source>
        <translation>Bestandslocatie openen</translation>
    </message>
    <message>
        <source>View source link</source>
        <translation>Bronlink bekijken</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pauzeren</translation>
    </message>
</context>
<context>
    <name>MusicOperateWd</name>
    <message>
        <source>Pause</source>
        <translation>Pauzeren</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Afspelen</translation>
    </message>
    <message>
        <source>More operations</source>
        <translation>Meer acties</translation>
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
        <translation>Netwerkfout</translation>
    </message>
    <message>
        <source>Please check your network 
connection.</source>
        <translation>Controleer uw 
netwerkverbinding.</translation>
    </message>
    <message>
        <source> Retry</source>
        <translation> Opnieuw proberen</translation>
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
        <translation>INLOGGEN GEWEIGERD</translation>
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
    <message>
        <source>DISK FULL</source>
        <translation>SCHIJF VOL</translation>
    </message>
    <message>
        <source>NOTHING TO PARSE</source>
        <translation>NIETS OM TE ANALYSEREN</translation>
    </message>
    <message>
        <source>NOT MEDIA</source>
        <translation>GEEN MEDIA</translation>
    </message>
    <message>
        <source>THE LIST HAS NO ENTRIES TO DOWNLOAD</source>
        <translation>DE LIJST HEEFT GEEN ITEMS OM TE DOWNLOADEN</translation>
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
        <translation>Nog geen bestanden</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Please try to search keywords or paste URL from &lt;span style=&quot;text-decoration: underline; color:%1;&quot;&gt;Home&lt;/span&gt; to download files.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Zoek op trefwoorden of plak een URL via &lt;span style=&quot;text-decoration: underline; color:%1;&quot;&gt;Start&lt;/span&gt; om bestanden te downloaden.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot;font-family: &apos;Poppins&apos;, &apos;Microsoft YaHei&apos;; font-size: 14px;&quot;&gt;If you can&apos;t find the downloaded file, you can check on &lt;span style=&quot;text-decoration: underline; color:%1; font-family: &apos;Poppins&apos;, &apos;Microsoft YaHei&apos;; font-size: 16px;&quot;&gt;Downloaded&lt;/span&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot;font-family: &apos;Poppins&apos;, &apos;Microsoft YaHei&apos;; font-size: 14px;&quot;&gt;Kunt u het gedownloade bestand niet vinden? Kijk dan bij &lt;span style=&quot;text-decoration: underline; color:%1; font-family: &apos;Poppins&apos;, &apos;Microsoft YaHei&apos;; font-size: 16px;&quot;&gt;Gedownload&lt;/span&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>NoValidUrlDetected</name>
    <message>
        <source>Update</source>
        <translation>Bijwerken</translation>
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
        <translation>De site antwoordt te traag.</translation>
    </message>
    <message>
        <source>The site did not answer in time.</source>
        <translation>De website heeft niet op tijd gereageerd.</translation>
    </message>
    <message>
        <source>The server closed the connection</source>
        <translation>De server heeft de verbinding gesloten</translation>
    </message>
    <message>
        <source>The site is busy.</source>
        <translation>De site is overbelast.</translation>
    </message>
    <message>
        <source>The site could not be reached.</source>
        <translation>De website is niet bereikbaar.</translation>
    </message>
</context>
<context>
    <name>ParseWindow</name>
    <message>
        <source>Parse URL</source>
        <translation>URL analyseren</translation>
    </message>
    <message>
        <source>Select Save Location</source>
        <translation>Opslaglocatie kiezen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Please use a valid URL</source>
        <translation>Gebruik een geldige URL</translation>
    </message>
    <message>
        <source>Please do not download repeatedly</source>
        <translation>Niet meerdere keren downloaden</translation>
    </message>
</context>
<context>
    <name>PasteTips</name>
    <message>
        <source>Paste Tips</source>
        <translation>Tips voor plakken</translation>
    </message>
    <message>
        <source>Got it</source>
        <translation>Begrepen</translation>
    </message>
    <message>
        <source>No valid URL detected. </source>
        <translation>Geen geldige URL gevonden. </translation>
    </message>
    <message>
        <source>Copy a music or video link, and click &quot;+&quot; to paste.</source>
        <translation>Kopieer een muziek- of videolink en klik op &quot;+&quot; om te plakken.</translation>
    </message>
</context>
<context>
    <name>PasteUrlDialog</name>
    <message>
        <source>Parse Window</source>
        <translation>URL plakken</translation>
    </message>
    <message>
        <source>Paste the URL to Download</source>
        <translation>Plak de URL om te downloaden</translation>
    </message>
    <message>
        <source>Paste URLs one per line. And press Enter to add more URLs.</source>
        <translation>Plak één URL per regel. Druk op Enter om meer URL&apos;s toe te voegen.</translation>
    </message>
    <message>
        <source>Download as</source>
        <translation>Downloaden als</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formaat</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Kwaliteit</translation>
    </message>
    <message>
        <source>Subtitles/Lyrics</source>
        <translation>Ondertiteling/songtekst</translation>
    </message>
    <message>
        <source>Audio Track</source>
        <translation>Audiospoor</translation>
    </message>
    <message>
        <source>File Location</source>
        <translation>Bestandslocatie</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Wijzigen</translation>
    </message>
    <message>
        <source>Auto-detect URL on clipboard  </source>
        <translation>URL op klembord automatisch detecteren  </translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Downloaden</translation>
    </message>
    <message>
        <source>Parse URL</source>
        <translation>URL analyseren</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Beste</translation>
    </message>
    <message>
        <source>If the selected quality is unavailable, files will be saved in the most similar quality present.</source>
        <translation>Als de gekozen kwaliteit niet beschikbaar is, worden bestanden opgeslagen in de meest vergelijkbare beschikbare kwaliteit.</translation>
    </message>
    <message>
        <source>No valid URL</source>
        <translation>Geen geldige URL</translation>
    </message>
    <message>
        <source>Select Save Location</source>
        <translation>Opslaglocatie kiezen</translation>
    </message>
    <message>
        <source>The site is busy. The download will wait until it answers.</source>
        <translation>De site is overbelast. De download wacht tot de site antwoordt.</translation>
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
        <translation>Geen muziek</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Vorige</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Volgende</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Playlist</source>
        <translation>Afspeellijst</translation>
    </message>
    <message>
        <source>M4A audio is not supported on %1</source>
        <translation>M4A-audio wordt niet ondersteund op %1</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pauzeren</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Afspelen</translation>
    </message>
    <message>
        <source>Loop</source>
        <translation>Lus</translation>
    </message>
    <message>
        <source>Shuffle</source>
        <translation>Willekeurig</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Herhalen</translation>
    </message>
    <message>
        <source>Cannot play &quot;%1&quot;: %2</source>
        <translation>Kan &quot;%1&quot; niet afspelen: %2</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>het bestand bestaat niet</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>het bestand is leeg</translation>
    </message>
    <message>
        <source>the file could not be decoded</source>
        <translation>het bestand kan niet worden gedecodeerd</translation>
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
        <translation>Afspeelwachtrij</translation>
    </message>
    <message>
        <source>0 songs in the playlist</source>
        <translation>0 nummers in de afspeellijst</translation>
    </message>
    <message>
        <source>Empty the List</source>
        <translation>Lijst leegmaken</translation>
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
        <translation>Deze video maakt deel uit van een afspeellijst. Wilt u de hele afspeellijst of alleen de clip weergeven?</translation>
    </message>
    <message>
        <source>Download Playlist</source>
        <translation>Afspeellijst downloaden</translation>
    </message>
    <message>
        <source>Download Clip</source>
        <translation>Clip downloaden</translation>
    </message>
    <message>
        <source>Some links are individual videos within a playlist. Would you like to download the whole playlist or only the clip?</source>
        <translation>Sommige links zijn afzonderlijke video&apos;s uit een afspeellijst. Wilt u de hele afspeellijst of alleen de clip downloaden?</translation>
    </message>
</context>
<context>
    <name>PlaylistWd</name>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Empty the List</source>
        <translation>Lijst leegmaken</translation>
    </message>
    <message>
        <source>Do you really want to empty the play queue?</source>
        <translation>Wilt u de afspeelwachtrij echt leegmaken?</translation>
    </message>
    <message>
        <source>Empty</source>
        <translation>Leegmaken</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message numerus="yes">
        <source>%n songs in the playlist</source>
        <translation>
            <numerusform>%n nummer in de afspeellijst</numerusform>
            <numerusform>%n nummers in de afspeellijst</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ProgramEntry</name>
    <message>
        <source>Your library was damaged and could not be read, so Tunebrook started a new, empty one. The damaged file was kept as:
%1</source>
        <translation>Uw bibliotheek was beschadigd en kon niet worden gelezen. Daarom heeft Tunebrook een nieuwe, lege bibliotheek gemaakt. Het beschadigde bestand is bewaard als:
%1</translation>
    </message>
    <message>
        <source>Tunebrook cannot use your library (%1), so nothing will be saved until it is restarted. The file was left as it is.</source>
        <translation>Tunebrook kan uw bibliotheek niet gebruiken (%1). Daarom wordt er niets opgeslagen totdat Tunebrook opnieuw is gestart. Het bestand is ongewijzigd gelaten.</translation>
    </message>
    <message>
        <source>The disk of Tunebrook&apos;s data folder is full, so new downloads cannot be saved to your library. They are kept and saved as soon as space is freed; if Tunebrook is closed before that, they are lost.
Data folder: %1</source>
        <translation>De schijf met de gegevensmap van Tunebrook is vol, dus nieuwe downloads kunnen niet in uw bibliotheek worden opgeslagen. Ze worden bewaard en opgeslagen zodra er ruimte vrijkomt; als Tunebrook eerder wordt gesloten, gaan ze verloren.
Gegevensmap: %1</translation>
    </message>
    <message>
        <source>Tunebrook is still running or closing and does not respond, so it cannot be started again now. Wait a moment and try again; if this message returns, end the old Tunebrook process.</source>
        <translation>Tunebrook is nog actief of wordt afgesloten en reageert niet, dus het kan nu niet opnieuw worden gestart. Wacht even en probeer het opnieuw. Als deze melding terugkomt, beëindigt u het oude Tunebrook-proces.</translation>
    </message>
</context>
<context>
    <name>ProxyFailure</name>
    <message>
        <source>Proxy %1 refused the user name or password (%2)</source>
        <translation>Proxy %1 weigerde gebruikersnaam of wachtwoord (%2)</translation>
    </message>
    <message>
        <source>Proxy %1 refused the connection (%2)</source>
        <translation>Proxy %1 heeft de verbinding geweigerd (%2)</translation>
    </message>
    <message>
        <source>Proxy %1 cannot be reached (%2)</source>
        <translation>Proxy %1 niet bereikbaar (%2)</translation>
    </message>
</context>
<context>
    <name>QCefDownloadItem</name>
    <message>
        <source>Save File</source>
        <translation>Bestand opslaan</translation>
    </message>
    <message>
        <source>there is no room left on the disk</source>
        <translation>er is geen ruimte meer op de schijf</translation>
    </message>
    <message>
        <source>the file is too large for the disk</source>
        <translation>het bestand is te groot voor de schijf</translation>
    </message>
    <message>
        <source>the folder cannot be written to</source>
        <translation>er kan niet in de map worden geschreven</translation>
    </message>
    <message>
        <source>the file name is too long</source>
        <translation>de bestandsnaam is te lang</translation>
    </message>
    <message>
        <source>the file was blocked</source>
        <translation>het bestand is geblokkeerd</translation>
    </message>
    <message>
        <source>the connection was lost</source>
        <translation>de verbinding is verbroken</translation>
    </message>
    <message>
        <source>the connection timed out</source>
        <translation>er is een time-out opgetreden</translation>
    </message>
    <message>
        <source>the server cannot be reached</source>
        <translation>de server is niet bereikbaar</translation>
    </message>
    <message>
        <source>the server refused it</source>
        <translation>de server heeft het geweigerd</translation>
    </message>
    <message>
        <source>the server did not send it</source>
        <translation>de server heeft het niet verzonden</translation>
    </message>
    <message>
        <source>the file could not be saved</source>
        <translation>het bestand kon niet worden opgeslagen</translation>
    </message>
    <message>
        <source>the download stopped</source>
        <translation>de download is gestopt</translation>
    </message>
</context>
<context>
    <name>QCefView</name>
    <message>
        <source>The page could not be loaded.</source>
        <translation>De pagina kan niet worden geladen.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>clear now&gt;</source>
        <translation>nu wissen&gt;</translation>
    </message>
    <message>
        <source>of cache</source>
        <translation>aan cache</translation>
    </message>
</context>
<context>
    <name>QuestionDialog</name>
    <message>
        <source>Question Text?</source>
        <translation>Vraag?</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nee</translation>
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
        <translation>Probleem melden</translation>
    </message>
    <message>
        <source>If the download fails, please report the issue to us. </source>
        <translation>Meld het probleem aan ons als het downloaden mislukt. </translation>
    </message>
    <message>
        <source>The report will be sent to the support team</source>
        <translation>Het rapport wordt naar het supportteam verzonden</translation>
    </message>
    <message>
        <source>Describe the issue in detail (max. 1,000 characters)</source>
        <translation>Beschrijf het probleem zo nauwkeurig mogelijk (max. 1.000 tekens)</translation>
    </message>
    <message>
        <source>Write down your question (Not required)</source>
        <translation>Uw vraag (optioneel)</translation>
    </message>
    <message>
        <source>Please leave your contact email address</source>
        <translation>Geef uw e-mailadres op zodat we contact met u kunnen opnemen</translation>
    </message>
    <message>
        <source>Enter your Email (Required)</source>
        <translation>Uw e-mailadres (verplicht)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Verzenden</translation>
    </message>
    <message>
        <source>Email can&apos;t be empty.</source>
        <translation>E-mailadres mag niet leeg zijn.</translation>
    </message>
    <message>
        <source>Please enter a valid email address.</source>
        <translation>Voer een geldig e-mailadres in.</translation>
    </message>
    <message>
        <source>Network error. Please try again.</source>
        <translation>Netwerkfout. Probeer het opnieuw.</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Gelukt</translation>
    </message>
</context>
<context>
    <name>RequestLoginWd</name>
    <message>
        <source>Authorize TikTok to enable in-app search and unlock downloads</source>
        <translation>Autoriseer TikTok om in de app te zoeken en downloads</translation>
    </message>
    <message>
        <source>of favorites, liked videos, and private content.</source>
        <translation>van favorieten, gelikete video&apos;s en privé-inhoud te ontgrendelen.</translation>
    </message>
    <message>
        <source>You can only download your own Favorites.</source>
        <translation>U kunt alleen uw eigen favorieten downloaden.</translation>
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
        <translation>Deze inhoud is privé of niet beschikbaar</translation>
    </message>
    <message>
        <source>Please authorize to unlock downloads of age-restricted</source>
        <translation>Autoriseer om downloads te ontgrendelen van video&apos;s met leeftijdsbeperking,</translation>
    </message>
    <message>
        <source>videos, Watch Later, Liked videos, and other private content.</source>
        <translation>Later bekijken, gelikete video&apos;s en andere privé-inhoud.</translation>
    </message>
    <message>
        <source>After logging in, please search again to access the content.</source>
        <translation>Zoek na het inloggen opnieuw om de inhoud te openen.</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Inloggen</translation>
    </message>
    <message>
        <source>No access to this content</source>
        <translation>Geen toegang tot deze inhoud</translation>
    </message>
    <message>
        <source>Please kindly ask the uploader to grant you access, and</source>
        <translation>Vraag de uploader om u toegang te geven,</translation>
    </message>
    <message>
        <source>then you can download it.</source>
        <translation>daarna kunt u het downloaden.</translation>
    </message>
</context>
<context>
    <name>SearchFormatColumns</name>
    <message>
        <source>Original Audio</source>
        <translation>Originele audio</translation>
    </message>
</context>
<context>
    <name>SearchHome</name>
    <message>
        <source>Search by song, artist, album, and lyrics.</source>
        <translation>Zoek op nummer, artiest, album of songtekst.</translation>
    </message>
    <message>
        <source>Copy a music or video link, and click &quot;+ Paste URL&quot; to download.</source>
        <translation>Kopieer een muziek- of videolink en klik op &quot;+ URL plakken&quot; om te downloaden.</translation>
    </message>
    <message>
        <source>Search by username, hashtag, or any term related to the topic you are interested in.</source>
        <translation>Zoek op gebruikersnaam, hashtag of een term over het onderwerp dat u interesseert.</translation>
    </message>
    <message>
        <source>Copy a TikTok URL, and click &quot;+ Paste&quot; to download.</source>
        <translation>Kopieer een TikTok-URL en klik op &quot;+ Plakken&quot; om te downloaden.</translation>
    </message>
    <message>
        <source>Search for any video you want to download.</source>
        <translation>Zoek naar een video die u wilt downloaden.</translation>
    </message>
    <message>
        <source>Copy a video or music link, and click &quot;+ Paste URL&quot; to download.</source>
        <translation>Kopieer een video- of muzieklink en klik op &quot;+ URL plakken&quot; om te downloaden.</translation>
    </message>
    <message>
        <source>Copy a video link, and click &quot;+ Paste URL&quot; to download.</source>
        <translation>Kopieer een videolink en klik op &quot;+ URL plakken&quot; om te downloaden.</translation>
    </message>
    <message>
        <source>Search for any content you want to download.</source>
        <translation>Zoek naar inhoud die u wilt downloaden.</translation>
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
        <translation>Wijzigen </translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Downloaden</translation>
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
        <translation>Downloaden</translation>
    </message>
    <message>
        <source>Failed to add.</source>
        <translation>Toevoegen mislukt.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Change saved Folder</source>
        <translation>Opslagmap wijzigen</translation>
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
        <translation>Audio</translation>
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
        <translation>Downloaden</translation>
    </message>
    <message>
        <source>The video has multiple language versions (audio tracks). Just choose your preferred one.</source>
        <translation>Deze video heeft meerdere taalversies (audiotracks). Kies de gewenste versie.</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Beste</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Inloggen</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Opnieuw proberen</translation>
    </message>
    <message>
        <source>Failed to add.</source>
        <translation>Toevoegen mislukt.</translation>
    </message>
    <message>
        <source>Change saved Folder</source>
        <translation>Opslagmap wijzigen</translation>
    </message>
    <message>
        <source>In library</source>
        <translation>In bibliotheek</translation>
    </message>
    <message numerus="yes">
        <source>%n tracks</source>
        <translation>
            <numerusform>%n nummer</numerusform>
            <numerusform>%n nummers</numerusform>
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
        <translation>Opnieuw proberen</translation>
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
        <translation>Zoekgeschiedenis</translation>
    </message>
    <message>
        <source>Search History List</source>
        <translation>Zoekgeschiedenis</translation>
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
        <translation>Geen resultaten gevonden</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Please try different keywords or &lt;span style=&quot;color: %1;&quot;&gt;contact us &amp;gt;&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Probeer andere trefwoorden of &lt;span style=&quot;color: %1;&quot;&gt;neem contact met ons op &amp;gt;&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
        <translation>Geen resultaten gevonden</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;You&apos;ve entered an invalid URL or the site is not supported. &lt;br/&gt;Please enter some words to try again or &lt;span style=&quot;color: %1;&quot;&gt;contact us &amp;gt;&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;U hebt een ongeldige URL ingevoerd of de website wordt niet ondersteund. &lt;br/&gt;Voer enkele zoekwoorden in en probeer het opnieuw, of &lt;span style=&quot;color: %1;&quot;&gt;neem contact met ons op &amp;gt;&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>This channel has no videos.</source>
        <translation>Dit kanaal heeft geen video&apos;s.</translation>
    </message>
    <message>
        <source>This user has not published any videos.</source>
        <translation>Deze gebruiker heeft geen video&apos;s gepubliceerd.</translation>
    </message>
    <message>
        <source>This user&apos;s liked videos are private or empty.</source>
        <translation>De gelikete video&apos;s van deze gebruiker zijn privé of leeg.</translation>
    </message>
    <message>
        <source>This user&apos;s favorites are empty.</source>
        <translation>Deze gebruiker heeft geen favorieten.</translation>
    </message>
</context>
<context>
    <name>SearchPage</name>
    <message>
        <source>Selected</source>
        <translation>Geselecteerd</translation>
    </message>
    <message>
        <source>Some videos fail to load.</source>
        <translation>Sommige video&apos;s kunnen niet worden geladen.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Opnieuw proberen</translation>
    </message>
    <message>
        <source>Show all &gt;</source>
        <translation>Alles weergeven &gt;</translation>
    </message>
    <message>
        <source>No more results</source>
        <translation>Geen resultaten meer</translation>
    </message>
    <message>
        <source>Files are already downloaded.</source>
        <translation>Bestanden zijn al gedownload.</translation>
    </message>
    <message>
        <source>Select to download.</source>
        <translation>Selecteer om te downloaden.</translation>
    </message>
    <message>
        <source> views</source>
        <translation> weergaven</translation>
    </message>
    <message>
        <source>Download Hashtag</source>
        <translation>Hashtag downloaden</translation>
    </message>
    <message>
        <source>Download Playlist</source>
        <translation>Afspeellijst downloaden</translation>
    </message>
    <message>
        <source>Authorize TikTok to enable in-app search and unlock</source>
        <translation>Autoriseer TikTok om in de app te zoeken en downloads</translation>
    </message>
    <message>
        <source>of Favorites, Liked, and private videos.</source>
        <translation>van favorieten, gelikete en privévideo&apos;s te ontgrendelen.</translation>
    </message>
    <message>
        <source>Log into your TikTok Account to Search</source>
        <translation>Log in bij uw TikTok-account om te zoeken</translation>
    </message>
    <message>
        <source>Download requires login to the source site.</source>
        <translation>Voor downloaden moet u inloggen bij de bronsite.</translation>
    </message>
    <message>
        <source>This content is private or unavailable</source>
        <translation>Deze inhoud is privé of niet beschikbaar</translation>
    </message>
    <message>
        <source>Jamendo search is not set up</source>
        <translation>Zoeken in Jamendo is niet ingesteld</translation>
    </message>
    <message>
        <source>It needs a Jamendo client id of your own: see the README.</source>
        <translation>Hiervoor is een eigen Jamendo-client-ID nodig: zie de README.</translation>
    </message>
    <message>
        <source>Search failed</source>
        <translation>Zoeken mislukt</translation>
    </message>
    <message>
        <source>The site&apos;s server failed (error %1).</source>
        <translation>De server van de website gaf een fout (fout %1).</translation>
    </message>
    <message>
        <source>The site could not be reached.</source>
        <translation>De website is niet bereikbaar.</translation>
    </message>
    <message>
        <source>%1 videos</source>
        <translation>%1 video&apos;s</translation>
    </message>
    <message>
        <source>%1 posts</source>
        <translation>%1 berichten</translation>
    </message>
    <message>
        <source>%1 photos</source>
        <translation>%1 foto&apos;s</translation>
    </message>
    <message>
        <source>%1 clips</source>
        <translation>%1 clips</translation>
    </message>
    <message>
        <source>Files are already being downloaded.</source>
        <translation>Bestanden worden al gedownload.</translation>
    </message>
    <message>
        <source>Files are already downloaded or being downloaded.</source>
        <translation>Bestanden zijn al gedownload of worden al gedownload.</translation>
    </message>
</context>
<context>
    <name>SearchPhotoSaver</name>
    <message>
        <source>Change saved Folder</source>
        <translation>Opslagmap wijzigen</translation>
    </message>
    <message>
        <source>Please check your network connection</source>
        <translation>Controleer uw netwerkverbinding</translation>
    </message>
    <message>
        <source>Download failed, please try again</source>
        <translation>Downloaden mislukt, probeer het opnieuw</translation>
    </message>
    <message>
        <source>Photo Added to local folder: </source>
        <translation>Afbeelding toegevoegd aan lokale map: </translation>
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
        <translation>Filters</translation>
    </message>
    <message>
        <source>Batch Download</source>
        <translation>Bulkdownload</translation>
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
        <translation>Bulkdownload</translation>
    </message>
    <message>
        <source>Filters</source>
        <translation>Filters</translation>
    </message>
    <message>
        <source>Download Playlist</source>
        <translation>Afspeellijst downloaden</translation>
    </message>
    <message>
        <source>Download Channel</source>
        <translation>Kanaal downloaden</translation>
    </message>
    <message>
        <source>Download Account</source>
        <translation>Account downloaden</translation>
    </message>
</context>
<context>
    <name>SettingAccountPage</name>
    <message>
        <source>Account</source>
        <translation>Account</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Wachtwoord</translation>
    </message>
</context>
<context>
    <name>SignupWindow</name>
    <message>
        <source>Parse Window</source>
        <translation>Registreren</translation>
    </message>
    <message>
        <source>Sign Up</source>
        <translation>Registreren</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Wachtwoord</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Gebruikersnaam</translation>
    </message>
    <message>
        <source>Sign up for Free</source>
        <translation>Gratis registreren</translation>
    </message>
    <message>
        <source>By signing up, you agree to our Term of Use.</source>
        <translation>Door te registreren gaat u akkoord met onze gebruiksvoorwaarden.</translation>
    </message>
    <message>
        <source>Already have an account? Log in &gt;</source>
        <translation>Hebt u al een account? Inloggen &gt;</translation>
    </message>
    <message>
        <source>Sign up successfully.</source>
        <translation>Registratie gelukt.</translation>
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
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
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
        <translation>Download van livestream beëindigen?</translation>
    </message>
    <message>
        <source>Don&apos;t remind me again.</source>
        <translation>Niet meer vragen.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bevestigen</translation>
    </message>
</context>
<context>
    <name>TabHeadBtnContainerWd</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Open a new tab&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Nieuw tabblad openen&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
        <translation>Alle websites</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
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
        <translation>Zoeken of URL plakken</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Paste URL&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;URL plakken&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Paste URL</source>
        <translation>URL plakken</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Inloggen</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Account&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Account&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Help&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Help&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Menu&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Menu&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Minimize&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Minimaliseren&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333;&quot;&gt;Maximize&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333;&quot;&gt;Maximaliseren&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Close&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Sluiten&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>TranslateHelpDialog</name>
    <message>
        <source>Can you help us translate %1?</source>
        <translation>Wilt u ons helpen %1 te vertalen?</translation>
    </message>
    <message>
        <source>Send Email</source>
        <translation>E-mail verzenden</translation>
    </message>
    <message>
        <source>Thank you for your interest in %1. It has been our goal to make our software as accessible as possible so that people who don&apos;t speak English can use it.</source>
        <translation>Bedankt voor uw interesse in %1. Ons doel is onze software zo toegankelijk mogelijk te maken, zodat ook mensen die geen Engels spreken deze kunnen gebruiken.</translation>
    </message>
    <message>
        <source>It&apos;s an honor to have a community of translators that enjoy helping others to understand it. We would be happy to see %1 in your language.</source>
        <translation>Het is een eer om een gemeenschap van vertalers te hebben die anderen graag helpen het programma te begrijpen. We zouden %1 graag in uw taal zien.</translation>
    </message>
    <message>
        <source>How to join us?</source>
        <translation>Hoe kunt u meedoen?</translation>
    </message>
    <message>
        <source>1. Send an email to our support team for the UI copywriting.
2. Translate and send it back to us.</source>
        <translation>1. Stuur een e-mail naar ons supportteam om de teksten van de interface te ontvangen.
2. Vertaal ze en stuur ze naar ons terug.</translation>
    </message>
</context>
<context>
    <name>UcNormalLicense</name>
    <message>
        <source>User</source>
        <translation>Gebruiker</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>email@email</source>
        <translation>email@email</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>Wachtwoord wijzigen</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>Uitloggen</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Account</translation>
    </message>
</context>
<context>
    <name>Upgrade</name>
    <message>
        <source>You&apos;re on the latest version %1</source>
        <translation>U hebt de nieuwste versie %1</translation>
    </message>
</context>
<context>
    <name>Upgrade10Dlg</name>
    <message>
        <source>Update</source>
        <translation>Update</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>Update beschikbaar</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;b&gt;Release Notes:&lt;/b&gt;&lt;/p&gt;&lt;p&gt;&lt;b&gt;1. &lt;/b&gt;&lt;/p&gt;&lt;p&gt;&lt;b&gt;2.&lt;/b&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;b&gt;Releaseopmerkingen:&lt;/b&gt;&lt;/p&gt;&lt;p&gt;&lt;b&gt;1. &lt;/b&gt;&lt;/p&gt;&lt;p&gt;&lt;b&gt;2.&lt;/b&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Niet nu</translation>
    </message>
    <message>
        <source>A new version %1 is available. Would you like to update now?</source>
        <translation>Er is een nieuwe versie %1 beschikbaar. Wilt u nu bijwerken?</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;font-family:&apos;Poppins&apos;; font-size:14px;&quot;&gt;A new version 10.0.0 is available. Would you like to update now?&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;font-family:&apos;Poppins&apos;; font-size:14px;&quot;&gt;Er is een nieuwe versie 10.0.0 beschikbaar. Wilt u nu bijwerken?&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>UpgradeChecking</name>
    <message>
        <source>Check for Updates</source>
        <translation>Controleren op updates</translation>
    </message>
    <message>
        <source>Checking for updates...</source>
        <translation>Controleren op updates...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>UpgradeFailed10Dlg</name>
    <message>
        <source>Update</source>
        <translation>Update</translation>
    </message>
    <message>
        <source>Update check failed</source>
        <translation>Controle op updates mislukt</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Click here to download &gt;</source>
        <translation>Klik hier om te downloaden &gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;font-family:&apos;Poppins&apos;; font-size:14px;&quot;&gt;Please try again, or you can manually download updates from our website.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;font-family:&apos;Poppins&apos;; font-size:14px;&quot;&gt;Probeer het opnieuw of download de updates handmatig van onze website.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>UpgradeForce10Dlg</name>
    <message>
        <source>Upgrade Dialog</source>
        <translation>Update</translation>
    </message>
    <message>
        <source>Update Required</source>
        <translation>Update vereist</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;b&gt;Release Notes:&lt;/b&gt;&lt;/p&gt;&lt;p&gt;&lt;b&gt;1. &lt;/b&gt;&lt;/p&gt;&lt;p&gt;&lt;b&gt;2.&lt;/b&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;b&gt;Releaseopmerkingen:&lt;/b&gt;&lt;/p&gt;&lt;p&gt;&lt;b&gt;1. &lt;/b&gt;&lt;/p&gt;&lt;p&gt;&lt;b&gt;2.&lt;/b&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Bijwerken</translation>
    </message>
    <message>
        <source>Exit will close %1 and stop update. 
Are you sure you want to exit?</source>
        <translation>Bij afsluiten wordt %1 gesloten en de update gestopt. 
Weet u zeker dat u wilt afsluiten?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nee</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;font-family:&apos;Poppins&apos;; font-size:14px;&quot;&gt;You are using an outdated version. Please update now to continue. It only takes a few moments.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;font-family:&apos;Poppins&apos;; font-size:14px;&quot;&gt;U gebruikt een verouderde versie. Werk nu bij om door te gaan. Dit duurt maar even.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>UpgradeLatestVersion</name>
    <message>
        <source>Update Completed</source>
        <translation>Update voltooid</translation>
    </message>
    <message>
        <source>You&apos;re up to date!</source>
        <translation>U bent helemaal bij!</translation>
    </message>
    <message>
        <source>You&apos;re on the latest version 10.0.1</source>
        <translation>U hebt de nieuwste versie 10.0.1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>You&apos;re on the latest version %1</source>
        <translation>U hebt de nieuwste versie %1</translation>
    </message>
</context>
<context>
    <name>UpgradeProgress10Dlg</name>
    <message>
        <source>Update</source>
        <translation>Update</translation>
    </message>
</context>
<context>
    <name>UpgradeProgressForce10Dlg</name>
    <message>
        <source>Upgrade Dialog</source>
        <translation>Update</translation>
    </message>
</context>
<context>
    <name>UpgradeProgressForm</name>
    <message>
        <source>Downloading Updates</source>
        <translation>Updates worden gedownload</translation>
    </message>
    <message>
        <source>Click here to download &gt;</source>
        <translation>Klik hier om te downloaden &gt;</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Mislukt</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Opnieuw proberen</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;font-family:&apos;Poppins&apos;; font-size:14px;&quot;&gt;Available updates will be downloaded and installed automatically, or you can manually download updates from our website.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;font-family:&apos;Poppins&apos;; font-size:14px;&quot;&gt;Beschikbare updates worden automatisch gedownload en geïnstalleerd. U kunt updates ook handmatig downloaden van onze website.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>UpgradeProgressPanel</name>
    <message>
        <source>Run in Background</source>
        <translation>Op achtergrond</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Opnieuw proberen</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Installeren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Update Installed</source>
        <translation>Update geïnstalleerd</translation>
    </message>
    <message>
        <source>The new version is installed. It starts the next time you open the program.</source>
        <translation>De nieuwe versie is geïnstalleerd. Deze wordt gestart wanneer u het programma de volgende keer opent.</translation>
    </message>
    <message>
        <source>Ready to Install</source>
        <translation>Klaar om te installeren</translation>
    </message>
    <message>
        <source>The update package is in the folder that has just opened. Install it with your package manager.</source>
        <translation>Het updatepakket staat in de map die zojuist is geopend. Installeer het met uw pakketbeheerder.</translation>
    </message>
    <message>
        <source>Install Failed</source>
        <translation>Installatie mislukt</translation>
    </message>
    <message>
        <source>The package manager could not be started.</source>
        <translation>De pakketbeheerder kan niet worden gestart.</translation>
    </message>
    <message>
        <source>Install Cancelled</source>
        <translation>Installatie geannuleerd</translation>
    </message>
    <message>
        <source>The authorisation to install the update was refused.</source>
        <translation>De toestemming om de update te installeren is geweigerd.</translation>
    </message>
    <message>
        <source>The package manager stopped with error %1.</source>
        <translation>De pakketbeheerder is gestopt met fout %1.</translation>
    </message>
    <message>
        <source>Downloading Updates</source>
        <translation>Updates worden gedownload</translation>
    </message>
    <message>
        <source>The downloaded update did not match the published one and was deleted. Please try again, or download the update from our website.</source>
        <translation>De gedownloade update kwam niet overeen met de gepubliceerde versie en is verwijderd. Probeer het opnieuw of download de update van onze website.</translation>
    </message>
</context>
<context>
    <name>VideoMoreWd</name>
    <message>
        <source>Play Video</source>
        <translation>Video afspelen</translation>
    </message>
    <message>
        <source>Open file Location</source>
        <translation>Bestandslocatie openen</translation>
    </message>
    <message>
        <source>View source link</source>
        <translation>Bronlink weergeven</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
</context>
<context>
    <name>VideoOperateWd</name>
    <message>
        <source>Play</source>
        <translation>Afspelen</translation>
    </message>
    <message>
        <source>More operations</source>
        <translation>Meer acties</translation>
    </message>
</context>
<context>
    <name>VimeoPwdDialog</name>
    <message>
        <source>Vimeo Password</source>
        <translation>Vimeo-wachtwoord</translation>
    </message>
    <message>
        <source>Enter password</source>
        <translation>Wachtwoord invoeren</translation>
    </message>
    <message>
        <source>The password you entered is incorrect. Please try again.</source>
        <translation>Het ingevoerde wachtwoord is onjuist. Probeer het opnieuw.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Please enter a password.</source>
        <translation>Voer een wachtwoord in.</translation>
    </message>
    <message>
        <source>Password is required to access private videos. The password is only used to request an access token.</source>
        <translation>Voor privévideo&apos;s is een wachtwoord vereist. Het wachtwoord wordt alleen gebruikt om een toegangstoken aan te vragen.</translation>
    </message>
</context>
<context>
    <name>VolumeWd</name>
    <message>
        <source>Unmute</source>
        <translation>Dempen opheffen</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Dempen</translation>
    </message>
</context>
<context>
    <name>WebPageMessages</name>
    <message>
        <source>Save File</source>
        <translation>Bestand opslaan</translation>
    </message>
    <message>
        <source>Change file location</source>
        <translation>Bestandslocatie wijzigen</translation>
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
        <translation>104 mln. weergaven - 2 jaar geleden</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Laden...</translation>
    </message>
    <message>
        <source>Sign in to the site in the tab that opened, or try again.</source>
        <translation>Meld u aan bij de website in het geopende tabblad of probeer het opnieuw.</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Opnieuw proberen</translation>
    </message>
    <message>
        <source>Parsing failed</source>
        <translation>Analyseren mislukt</translation>
    </message>
    <message>
        <source>Please try again later.</source>
        <translation>Probeer het later opnieuw.</translation>
    </message>
    <message>
        <source>Subtitles/Lyrics</source>
        <translation>Ondertiteling/songtekst</translation>
    </message>
    <message>
        <source>Audio Track</source>
        <translation>Audiotrack</translation>
    </message>
    <message>
        <source>Change </source>
        <translation>Wijzigen </translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Downloaden</translation>
    </message>
    <message>
        <source> views</source>
        <translation> weergaven</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Geen</translation>
    </message>
    <message>
        <source>Original Audio</source>
        <translation>Originele audio</translation>
    </message>
    <message>
        <source>Change saved Folder</source>
        <translation>Opslagmap wijzigen</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Wijzigen</translation>
    </message>
    <message>
        <source>Open the site in Browse</source>
        <translation>Website openen in Bladeren</translation>
    </message>
    <message>
        <source>Sign-in needed</source>
        <translation>Inloggen vereist</translation>
    </message>
    <message>
        <source>This page is for signed-in members: sign in to the site, then retry.</source>
        <translation>Deze pagina is alleen voor ingelogde leden: log in op de website en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>No media here</source>
        <translation>Geen media hier</translation>
    </message>
    <message>
        <source>This link is not media. Open a page that plays the video or audio, then retry.</source>
        <translation>Deze link is geen media. Open een pagina die de video of audio afspeelt en probeer het opnieuw.</translation>
    </message>
</context>
<context>
    <name>checkupdatedlg</name>
    <message>
        <source>check update</source>
        <translation>Controleren op updates</translation>
    </message>
    <message>
        <source>Checking for Updates ...</source>
        <translation>Controleren op updates ...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>You&apos;re up to date!</source>
        <translation>U bent helemaal bij!</translation>
    </message>
</context>
<context>
    <name>downloadSettingFrame</name>
    <message>
        <source>One-Click Download</source>
        <translation>Downloaden met één klik</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Indeling</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Kwaliteit</translation>
    </message>
    <message>
        <source>Some videos might not have the quality you choose. In this case, the videos will be downloaded in the closest quality to your set.</source>
        <translation>Sommige video&apos;s zijn niet beschikbaar in de gekozen kwaliteit. Deze worden dan gedownload in de kwaliteit die het dichtst bij uw instelling ligt.</translation>
    </message>
    <message>
        <source>Subtitles/Lyrics</source>
        <translation>Ondertiteling/songtekst</translation>
    </message>
    <message>
        <source>Choose a subtitle language to download (if available).</source>
        <translation>Kies een ondertitelingstaal om te downloaden (indien beschikbaar).</translation>
    </message>
    <message>
        <source>Audio Track</source>
        <translation>Audiotrack</translation>
    </message>
    <message>
        <source>Choose an audio language to download (if available).</source>
        <translation>Kies een audiotaal om te downloaden (indien beschikbaar).</translation>
    </message>
    <message>
        <source>Max download tasks</source>
        <translation>Max. aantal downloadtaken</translation>
    </message>
    <message>
        <source>For YouTube download: High intensity can improve speed but may lead to a temporary IP block.</source>
        <translation>Voor YouTube-downloads: een hoge intensiteit kan de snelheid verhogen, maar kan tot een tijdelijke IP-blokkade leiden.</translation>
    </message>
    <message>
        <source>Skip duplicates in playlists and search results</source>
        <translation>Duplicaten in afspeellijsten en zoekresultaten overslaan</translation>
    </message>
    <message>
        <source>Skip downloaded files during bulk download</source>
        <translation>Gedownloade bestanden overslaan bij bulkdownload</translation>
    </message>
    <message>
        <source>Resume interrupted downloads when the app starts</source>
        <translation>Onderbroken downloads hervatten bij het starten van de app</translation>
    </message>
    <message>
        <source>Output Folder</source>
        <translation>Uitvoermap</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Wijzigen</translation>
    </message>
    <message>
        <source>Download Lyric</source>
        <translation>Songtekst downloaden</translation>
    </message>
    <message>
        <source>Save lyrics as local files</source>
        <translation>Songteksten als lokale bestanden opslaan</translation>
    </message>
    <message>
        <source>Save Lyrics to ID3 Tags (USLT formats)</source>
        <translation>Songteksten opslaan in ID3-tags (USLT-indeling)</translation>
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
        <translation>Kenmerken</translation>
    </message>
    <message>
        <source>Upload Date</source>
        <translation>Uploaddatum</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Duur</translation>
    </message>
</context>
<context>
    <name>generalSettingFrame</name>
    <message>
        <source>Download Location</source>
        <translation>Downloadlocatie</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Wijzigen</translation>
    </message>
    <message>
        <source>Clear Cache</source>
        <translation>Cache wissen</translation>
    </message>
    <message>
        <source>Save disk space without deleting the downloaded files.</source>
        <translation>Bespaar schijfruimte zonder de gedownloade bestanden te verwijderen.</translation>
    </message>
    <message>
        <source>94.00 MB of cache, clear now&gt;</source>
        <translation>94,00 MB aan cache, nu wissen&gt;</translation>
    </message>
    <message>
        <source>Program runs on startup</source>
        <translation>Programma uitvoeren bij opstarten</translation>
    </message>
    <message>
        <source>Hide adult websites within the program</source>
        <translation>Websites voor volwassenen verbergen in het programma</translation>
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
        <translation>Toevoegen aan converter</translation>
    </message>
    <message>
        <source>Add to Compressor</source>
        <translation>Toevoegen aan compressor</translation>
    </message>
    <message>
        <source>Add to Trimmer</source>
        <translation>Toevoegen aan trimmer</translation>
    </message>
    <message>
        <source>Add to Merger</source>
        <translation>Toevoegen aan samenvoeger</translation>
    </message>
</context>
<context>
    <name>notification_stttingClass</name>
    <message>
        <source>When close the panel</source>
        <translation>Bij sluiten van het venster</translation>
    </message>
    <message>
        <source>Notification</source>
        <translation>Melding</translation>
    </message>
    <message>
        <source>Show notification when download is finished</source>
        <translation>Melding weergeven als een download is voltooid</translation>
    </message>
    <message>
        <source>Minimize to system tray when application is closed</source>
        <translation>Minimaliseren naar systeemvak bij sluiten</translation>
    </message>
    <message>
        <source>Display all adult content</source>
        <translation>Alle inhoud voor volwassenen weergeven</translation>
    </message>
</context>
<context>
    <name>parseWindow</name>
    <message>
        <source>Parse Window</source>
        <translation>URL plakken</translation>
    </message>
    <message>
        <source>Downloader</source>
        <translation>Downloader</translation>
    </message>
    <message>
        <source>Paste video URL here.</source>
        <translation>Plak hier de video-URL.</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Indeling</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Kwaliteit</translation>
    </message>
    <message>
        <source>Advanced Setting</source>
        <translation>Geavanceerd</translation>
    </message>
    <message>
        <source>Download subtitles if available</source>
        <translation>Ondertiteling downloaden indien beschikbaar</translation>
    </message>
    <message>
        <source>Hide thumbnails of adult videos when search &amp;&amp; downloading</source>
        <translation>Miniaturen van video&apos;s voor volwassenen verbergen bij zoeken en downloaden</translation>
    </message>
    <message>
        <source>File Location: </source>
        <translation>Bestandslocatie: </translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Wijzigen</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Downloaden</translation>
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
        <translation>Klik om URL(&apos;s) te plakken</translation>
    </message>
</context>
<context>
    <name>repair_dialog</name>
    <message>
        <source>Please describe your problem and attach the screenshot, so we can help you solve the problem.</source>
        <translation>Beschrijf uw probleem en voeg een schermafbeelding toe, zodat we u kunnen helpen het probleem op te lossen.</translation>
    </message>
    <message>
        <source>fixing youtube downloads</source>
        <translation>YouTube-downloads worden hersteld</translation>
    </message>
    <message>
        <source>YouTube downloads are temporarily unavailable due to recent changes on the YouTube platform.
We&apos;re urgently updating our system to restore this feature ASAP. Thanks for your patience.</source>
        <translation>YouTube-downloads zijn tijdelijk niet beschikbaar door recente wijzigingen op het YouTube-platform.
We werken ons systeem met spoed bij om deze functie zo snel mogelijk te herstellen. Bedankt voor uw geduld.</translation>
    </message>
    <message>
        <source>Got It</source>
        <translation>Begrepen</translation>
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
        <translation>Laden...</translation>
    </message>
    <message>
        <source>Parsing failed</source>
        <translation>Analyseren mislukt</translation>
    </message>
    <message>
        <source>Please log in to your YouTube account and try again.</source>
        <translation>Log in bij uw YouTube-account en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>Please try again later.</source>
        <translation>Probeer het later opnieuw.</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Opnieuw proberen</translation>
    </message>
    <message>
        <source>Subtitles/Lyrics</source>
        <translation>Ondertiteling/songtekst</translation>
    </message>
    <message>
        <source>Audio Track</source>
        <translation>Audiotrack</translation>
    </message>
    <message>
        <source>C:/Users/Administrator/AppData/Local/Tunebrook/storage/ </source>
        <translation>C:/Users/Administrator/AppData/Local/Tunebrook/storage/ </translation>
    </message>
    <message>
        <source>Change </source>
        <translation>Wijzigen </translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Downloaden</translation>
    </message>
</context>
<context>
    <name>settingFrame</name>
    <message>
        <source>Settings</source>
        <translation>Instellingen</translation>
    </message>
    <message>
        <source>Custom Save</source>
        <translation>Aangepast opslaan</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Algemeen</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Account</translation>
    </message>
    <message>
        <source>Genres</source>
        <translation>Genres</translation>
    </message>
    <message>
        <source>Notification</source>
        <translation>Melding</translation>
    </message>
</context>
</TS>
