<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Version:</source>
        <translation>Wersja:</translation>
    </message>
    <message>
        <source>Updated: </source>
        <translation>Aktualizacja: </translation>
    </message>
    <message>
        <source>Check for Updates &gt;</source>
        <translation>Sprawdź aktualizacje &gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;font-size:14px;&quot;&gt;%1 is available on Windows, macOS. &lt;/span&gt;&lt;span style=&quot;font-size:14px; color: %2; &quot;&gt;Learn More &amp;gt;&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;font-size:14px;&quot;&gt;%1 jest dostępny na Windows i macOS. &lt;/span&gt;&lt;span style=&quot;font-size:14px; color: %2; &quot;&gt;Więcej &amp;gt;&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;font-size:14px;font-family: &apos;Poppins&apos;, &apos;Microsoft YaHei&apos;;&quot;&gt;%2 is available on Windows, macOS and Android. &lt;/span&gt;&lt;span style=&quot;font-size:14px;                                 color:%1;font-family: &apos;Poppins&apos;, &apos;Microsoft YaHei&apos;;&quot;&gt;Learn More &amp;gt;&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;font-size:14px;font-family: &apos;Poppins&apos;, &apos;Microsoft YaHei&apos;;&quot;&gt;%2 jest dostępny na Windows, macOS i Androida. &lt;/span&gt;&lt;span style=&quot;font-size:14px;                                 color:%1;font-family: &apos;Poppins&apos;, &apos;Microsoft YaHei&apos;;&quot;&gt;Więcej &amp;gt;&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>AccountDialog</name>
    <message>
        <source>No answer came from the server, but the change may have been made. Please check your account before trying again.</source>
        <translation>Serwer nie odpowiedział, ale zmiana mogła zostać wprowadzona. Sprawdź konto, zanim spróbujesz ponownie.</translation>
    </message>
</context>
<context>
    <name>ActivateAccountWindow</name>
    <message>
        <source>Set Password</source>
        <translation>Ustaw hasło</translation>
    </message>
    <message>
        <source>Your account does not have a password yet.</source>
        <translation>Twoje konto nie ma jeszcze hasła.</translation>
    </message>
    <message>
        <source>Please set one to log in on other devices.</source>
        <translation>Ustaw je, aby logować się na innych urządzeniach.</translation>
    </message>
</context>
<context>
    <name>AutoCloseFailedBox</name>
    <message>
        <source>Message</source>
        <translation>Komunikat</translation>
    </message>
    <message>
        <source>Share link copied.</source>
        <translation>Skopiowano link do udostępnienia.</translation>
    </message>
</context>
<context>
    <name>AutoCloseFloatTip</name>
    <message>
        <source>Message</source>
        <translation>Komunikat</translation>
    </message>
    <message>
        <source>Click here to select multiple items you want to download.</source>
        <translation>Kliknij tutaj, aby zaznaczyć kilka elementów do pobrania.</translation>
    </message>
    <message>
        <source>Select to download</source>
        <translation>Zaznacz, aby pobrać</translation>
    </message>
    <message>
        <source>Learn how to download directly with the web browser.</source>
        <translation>Dowiedz się, jak pobierać bezpośrednio w przeglądarce.</translation>
    </message>
    <message>
        <source>Download Hi-Res audio or HD video here.</source>
        <translation>Tutaj pobierzesz dźwięk Hi-Res lub wideo HD.</translation>
    </message>
</context>
<context>
    <name>AutoCloseMessageBox</name>
    <message>
        <source>Message</source>
        <translation>Komunikat</translation>
    </message>
    <message>
        <source>Share link copied.</source>
        <translation>Skopiowano link do udostępnienia.</translation>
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
        <translation>104 mln wyświetleń - 2 lata temu</translation>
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
        <translation>104 mln wyświetleń - 2 lata temu</translation>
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
        <translation>Zaznaczone</translation>
    </message>
</context>
<context>
    <name>BatchPage</name>
    <message>
        <source> views - </source>
        <translation> wyświetleń - </translation>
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
        <translation>Jakość</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>File Location:</source>
        <translation>Lokalizacja:</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Zmień</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Pobierz</translation>
    </message>
    <message>
        <source>Skip downloaded</source>
        <translation>Pomiń pobrane</translation>
    </message>
    <message>
        <source>Change saved Folder</source>
        <translation>Zmień folder zapisu</translation>
    </message>
</context>
<context>
    <name>CefBrowserWidget</name>
    <message>
        <source>At most %1 tabs can be open: close one to open another.</source>
        <translation>Można otworzyć najwyżej %1 kart: zamknij jedną, aby otworzyć kolejną.</translation>
    </message>
    <message>
        <source>Pop-up blocked</source>
        <translation>Zablokowano wyskakujące okno</translation>
    </message>
    <message>
        <source>A page is not answering, and the other pages wait for it. End the page?</source>
        <translation>Strona nie odpowiada, a pozostałe strony na nią czekają. Zakończyć stronę?</translation>
    </message>
    <message>
        <source>The page &quot;%1&quot; is not answering, and the other pages wait for it. End the page?</source>
        <translation>Strona „%1” nie odpowiada, a pozostałe strony na nią czekają. Zakończyć stronę?</translation>
    </message>
    <message>
        <source>End the page</source>
        <translation>Zakończ stronę</translation>
    </message>
    <message>
        <source>Wait</source>
        <translation>Czekaj</translation>
    </message>
</context>
<context>
    <name>ChangeDefaultPasswordWindow</name>
    <message>
        <source>Change Default Password</source>
        <translation>Zmień domyślne hasło</translation>
    </message>
    <message>
        <source>You are currently logged in with the default password.</source>
        <translation>Logujesz się teraz domyślnym hasłem.</translation>
    </message>
    <message>
        <source>Please change it to keep your account safe.</source>
        <translation>Zmień je, aby chronić swoje konto.</translation>
    </message>
    <message>
        <source>New Password</source>
        <translation>Nowe hasło</translation>
    </message>
    <message>
        <source>Password must be 6-18 characters</source>
        <translation>Hasło musi mieć 6–18 znaków</translation>
    </message>
    <message>
        <source>Confirm New Password</source>
        <translation>Potwierdź nowe hasło</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Wyślij</translation>
    </message>
    <message>
        <source>Changed successfully.</source>
        <translation>Zmieniono.</translation>
    </message>
</context>
<context>
    <name>ChangeEmailWindow</name>
    <message>
        <source>Change email address</source>
        <translation>Zmień adres e-mail</translation>
    </message>
    <message>
        <source>You can only change your email address once a 
month. Password is required for verification.</source>
        <translation>Adres e-mail można zmienić raz w miesiącu.
Do weryfikacji potrzebne jest hasło.</translation>
    </message>
    <message>
        <source>Current email</source>
        <translation>Obecny e-mail</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>New email</source>
        <translation>Nowy e-mail</translation>
    </message>
    <message>
        <source>Current password</source>
        <translation>Obecne hasło</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Wyślij</translation>
    </message>
    <message>
        <source>Your email has been changed.</source>
        <translation>Adres e-mail został zmieniony.</translation>
    </message>
</context>
<context>
    <name>ChangePasswordWindow</name>
    <message>
        <source>Change password</source>
        <translation>Zmień hasło</translation>
    </message>
    <message>
        <source>Current password</source>
        <translation>Obecne hasło</translation>
    </message>
    <message>
        <source>Enter your current password</source>
        <translation>Wpisz obecne hasło</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>Nowe hasło</translation>
    </message>
    <message>
        <source>Use 6 or more characters</source>
        <translation>Co najmniej 6 znaków</translation>
    </message>
    <message>
        <source>Confirm new password</source>
        <translation>Potwierdź nowe hasło</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Wyślij</translation>
    </message>
    <message>
        <source>Your password has been changed.</source>
        <translation>Hasło zostało zmienione.</translation>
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
        <translation>Wyczyść dane przeglądania</translation>
    </message>
    <message>
        <source>Removes the pages and pictures the built-in browser keeps to load sites faster, and its history of visited links.</source>
        <translation>Usuwa strony i obrazy, które wbudowana przeglądarka przechowuje, by szybciej wczytywać witryny, oraz historię odwiedzonych linków.</translation>
    </message>
    <message>
        <source>Also remove cookies and site data (signs you out of most sites)</source>
        <translation>Usuń też pliki cookie i dane witryn (wylogowuje z większości witryn)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Wyczyść</translation>
    </message>
</context>
<context>
    <name>CloseTipDialog</name>
    <message>
        <source>Minimize to system tray</source>
        <translation>Minimalizuj do zasobnika</translation>
    </message>
    <message>
        <source>Close application</source>
        <translation>Zamknij aplikację</translation>
    </message>
    <message>
        <source>Don&apos;t show this again</source>
        <translation>Nie pokazuj ponownie</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Exit Reminder</source>
        <translation>Zamykanie</translation>
    </message>
    <message>
        <source>Close Tip Dialog</source>
        <translation>Zamykanie</translation>
    </message>
    <message>
        <source>You want to:</source>
        <translation>Przy zamykaniu:</translation>
    </message>
</context>
<context>
    <name>DeleteMessageBox</name>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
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
        <translation>Żaden program nie mógł otworzyć „%1”</translation>
    </message>
    <message>
        <source>No program could open the folder &quot;%1&quot;</source>
        <translation>Żaden program nie mógł otworzyć folderu „%1”</translation>
    </message>
</context>
<context>
    <name>DiskFullDialog</name>
    <message>
        <source>Disk Full Dialog</source>
        <translation>Brak miejsca na dysku</translation>
    </message>
    <message>
        <source>Insufficient disk space. Continuing may cause a crash or download failure. Do you want to change the download path?</source>
        <translation>Za mało miejsca na dysku. Dalsze działanie może spowodować awarię lub błąd pobierania. Czy zmienić lokalizację pobierania?</translation>
    </message>
    <message>
        <source>Don&apos;t show this again</source>
        <translation>Nie pokazuj ponownie</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>The disk of Tunebrook&apos;s data folder, where unfinished downloads are kept, is full:
%1
Free some space there, then retry the downloads.</source>
        <translation>Dysk folderu danych Tunebrook, w którym są przechowywane niedokończone pobrania, jest pełny:
%1
Zwolnij tam miejsce, a następnie ponów pobieranie.</translation>
    </message>
</context>
<context>
    <name>DownloadCompleteTips</name>
    <message>
        <source>Download complete</source>
        <translation>Pobrano</translation>
    </message>
    <message>
        <source>File download completed.</source>
        <translation>Pobieranie pliku zakończone.</translation>
    </message>
    <message>
        <source>Click to check &gt;</source>
        <translation>Kliknij, aby sprawdzić &gt;</translation>
    </message>
</context>
<context>
    <name>DownloadManager</name>
    <message>
        <source>%1 downloaded.</source>
        <translation>Pobrano %1.</translation>
    </message>
    <message>
        <source>Show in folder</source>
        <translation>Pokaż w folderze</translation>
    </message>
    <message>
        <source>Downloading %1: %2 %</source>
        <translation>Pobieranie %1: %2 %</translation>
    </message>
    <message>
        <source>Downloading %1: %2</source>
        <translation>Pobieranie %1: %2</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>%1 was not downloaded: %2.</source>
        <translation>Nie pobrano %1: %2.</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Ponów</translation>
    </message>
</context>
<context>
    <name>DownloadSetting</name>
    <message>
        <source>Best Quality</source>
        <translation>Najlepsza jakość</translation>
    </message>
    <message>
        <source>1 Task</source>
        <translation>Zadania: 1</translation>
    </message>
    <message>
        <source>%1 Tasks</source>
        <translation>Zadania: %1</translation>
    </message>
    <message>
        <source>High intensity might increase overall download performance but it may also lead to temporary IP address ban by YouTube.</source>
        <translation>Więcej zadań naraz może przyspieszyć pobieranie, ale też spowodować tymczasową blokadę adresu IP przez YouTube.</translation>
    </message>
    <message>
        <source>Select Save Location</source>
        <translation>Wybierz lokalizację zapisu</translation>
    </message>
    <message>
        <source>This folder cannot be written to. Please choose another one.</source>
        <translation>Nie można zapisywać w tym folderze. Wybierz inny.</translation>
    </message>
</context>
<context>
    <name>DownloadWarningWd</name>
    <message>
        <source>For YouTube download: Downloading too many videos in a short time may result in a temporary IP block by YouTube. We recommend limiting your total downloads(e.g., under 500 per day) and reducing the maximum number of Max download tasks(e.g., 3 or fewer).</source>
        <translation>Pobieranie z YouTube: pobranie zbyt wielu filmów w krótkim czasie może spowodować tymczasową blokadę IP przez YouTube. Zalecamy ograniczyć liczbę pobrań (np. do 500 dziennie) i zmniejszyć maksymalną liczbę zadań (np. do 3 lub mniej).</translation>
    </message>
</context>
<context>
    <name>DownloadedMainWd</name>
    <message>
        <source>All</source>
        <translation>Wszystko</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Muzyka</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Wideo</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Obraz</translation>
    </message>
</context>
<context>
    <name>DownloadedMenu</name>
    <message>
        <source>Downloaded Menu</source>
        <translation>Menu pobranych</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Odtwórz</translation>
    </message>
    <message>
        <source>Add to Playlist</source>
        <translation>Dodaj do playlisty</translation>
    </message>
    <message>
        <source>Open File Location</source>
        <translation>Otwórz lokalizację</translation>
    </message>
    <message>
        <source>Open Link in Browse</source>
        <translation>Otwórz link w przeglądarce</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>Kopiuj link</translation>
    </message>
    <message>
        <source>Auto-Fix MP3 Tags↗</source>
        <translation>Popraw tagi MP3↗</translation>
    </message>
    <message>
        <source>Find Song Lyrics↗</source>
        <translation>Znajdź tekst utworu↗</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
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
        <translation>stan</translation>
    </message>
    <message>
        <source>File does not exist</source>
        <translation>Plik nie istnieje</translation>
    </message>
    <message>
        <source>Open File Location</source>
        <translation>Otwórz lokalizację</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Więcej</translation>
    </message>
    <message>
        <source>No lyrics</source>
        <translation>Brak tekstu</translation>
    </message>
    <message>
        <source>No subtitles</source>
        <translation>Brak napisów</translation>
    </message>
    <message>
        <source>The lyrics could not be downloaded with this song.</source>
        <translation>Nie udało się pobrać tekstu tego utworu.</translation>
    </message>
    <message>
        <source>The subtitles could not be downloaded with this video.</source>
        <translation>Nie udało się pobrać napisów do tego filmu.</translation>
    </message>
</context>
<context>
    <name>DownloadingMenu</name>
    <message>
        <source>Downloading Menu</source>
        <translation>Menu pobierania</translation>
    </message>
    <message>
        <source>End Download</source>
        <translation>Zakończ pobieranie</translation>
    </message>
    <message>
        <source>Open Link in Browse</source>
        <translation>Otwórz link w przeglądarce</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>Kopiuj link</translation>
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
        <translation>Zakończ pobieranie</translation>
    </message>
    <message>
        <source>Open link in Browser</source>
        <translation>Otwórz link w przeglądarce</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>Kopiuj link</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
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
        <translation>NA ŻYWO</translation>
    </message>
    <message>
        <source>status</source>
        <translation>stan</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Zaloguj się</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Wstrzymano</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Zatrzymaj</translation>
    </message>
    <message>
        <source>End Download</source>
        <translation>Zakończ pobieranie</translation>
    </message>
    <message>
        <source>Waiting in queue</source>
        <translation>W kolejce</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Wstrzymaj</translation>
    </message>
    <message>
        <source>Converting music</source>
        <translation>Konwertowanie muzyki</translation>
    </message>
    <message>
        <source>Mergeing video</source>
        <translation>Scalanie wideo</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Pobierz</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Download requires login to the source site.</source>
        <translation>Pobranie wymaga zalogowania w witrynie źródłowej.</translation>
    </message>
    <message>
        <source>This is a private video.</source>
        <translation>To jest prywatny film.</translation>
    </message>
    <message>
        <source>No access to this content.</source>
        <translation>Brak dostępu do tej treści.</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Błąd: %1</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Ponów</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Zgłoś</translation>
    </message>
    <message>
        <source>Not enough disk space</source>
        <translation>Za mało miejsca na dysku</translation>
    </message>
    <message>
        <source>Sign-in needed (%1)</source>
        <translation>Wymagane logowanie (%1)</translation>
    </message>
    <message>
        <source>Open the site in Browse</source>
        <translation>Otwórz witrynę w Przeglądaj</translation>
    </message>
    <message>
        <source>Chosen audio language not offered: original audio</source>
        <translation>Brak wybranego języka: oryginalny dźwięk</translation>
    </message>
    <message>
        <source>The stream has no audio in the language you chose, so its original audio is downloaded.</source>
        <translation>Strumień nie ma dźwięku w wybranym języku, więc pobierany jest oryginalny dźwięk.</translation>
    </message>
    <message>
        <source>Certificate Not Trusted</source>
        <translation>Niezaufany certyfikat</translation>
    </message>
    <message>
        <source>The server sent something that is not this media</source>
        <translation>Serwer nie wysłał tego pliku multimedialnego</translation>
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
        <translation>Pobieranie(</translation>
    </message>
    <message>
        <source>Max download tasks:</source>
        <translation>Maks. liczba zadań:</translation>
    </message>
    <message>
        <source>Start All</source>
        <translation>Wznów wszystko</translation>
    </message>
    <message>
        <source>Pause All</source>
        <translation>Wstrzymaj wszystko</translation>
    </message>
    <message>
        <source>Boost Speed</source>
        <translation>Przyspiesz</translation>
    </message>
    <message>
        <source>Waiting in queue</source>
        <translation>W kolejce</translation>
    </message>
    <message>
        <source>Converting music ...</source>
        <translation>Konwertowanie muzyki...</translation>
    </message>
    <message>
        <source>Merging video ...</source>
        <translation>Scalanie wideo...</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Wstrzymano</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Zatrzymaj</translation>
    </message>
    <message>
        <source>Do you really want to delete the list?</source>
        <translation>Czy na pewno usunąć listę?</translation>
    </message>
    <message>
        <source>1 Task</source>
        <translation>Zadania: 1</translation>
    </message>
    <message>
        <source>2 Tasks</source>
        <translation>Zadania: 2</translation>
    </message>
    <message>
        <source>3 Tasks</source>
        <translation>Zadania: 3</translation>
    </message>
    <message>
        <source>4 Tasks</source>
        <translation>Zadania: 4</translation>
    </message>
    <message>
        <source>5 Tasks</source>
        <translation>Zadania: 5</translation>
    </message>
    <message>
        <source>6 Tasks</source>
        <translation>Zadania: 6</translation>
    </message>
    <message>
        <source>Change file location</source>
        <translation>Zmień lokalizację pliku</translation>
    </message>
    <message>
        <source>Changed successfully.</source>
        <translation>Zmieniono.</translation>
    </message>
    <message>
        <source>Your current download location is</source>
        <translation>Obecna lokalizacja pobierania:</translation>
    </message>
    <message>
        <source>You can change it in the Settings.</source>
        <translation>Możesz ją zmienić w Ustawieniach.</translation>
    </message>
    <message>
        <source>Open File Location</source>
        <translation>Otwórz lokalizację</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Usuń wszystko</translation>
    </message>
    <message>
        <source>For YouTube download: High intensity can improve speed but may lead to a temporary IP block</source>
        <translation>Pobieranie z YouTube: więcej zadań przyspiesza pobieranie, ale może spowodować tymczasową blokadę IP</translation>
    </message>
    <message>
        <source>Do you really want to delete this recording?</source>
        <translation>Czy na pewno usunąć to nagranie?</translation>
    </message>
    <message>
        <source>Waiting for the network</source>
        <translation>Oczekiwanie na sieć</translation>
    </message>
    <message>
        <source>Waiting for the server</source>
        <translation>Oczekiwanie na serwer</translation>
    </message>
    <message>
        <source>Waiting for the proxy</source>
        <translation>Oczekiwanie na serwer proxy</translation>
    </message>
    <message>
        <source>The site is sending very slowly</source>
        <translation>Witryna wysyła bardzo wolno</translation>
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
        <translation>Czas trwania</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Wszystko</translation>
    </message>
    <message>
        <source>Under 4 minutes</source>
        <translation>Poniżej 4 minut</translation>
    </message>
    <message>
        <source>4 - 20 minutes</source>
        <translation>4–20 minut</translation>
    </message>
    <message>
        <source>Over 20 minutes</source>
        <translation>Powyżej 20 minut</translation>
    </message>
    <message>
        <source>Upload Date</source>
        <translation>Data przesłania</translation>
    </message>
    <message>
        <source>This week</source>
        <translation>W tym tygodniu</translation>
    </message>
    <message>
        <source>This month</source>
        <translation>W tym miesiącu</translation>
    </message>
    <message>
        <source>This year</source>
        <translation>W tym roku</translation>
    </message>
</context>
<context>
    <name>ForgetpwdWindow</name>
    <message>
        <source>Parse Window</source>
        <translation>Analiza linku</translation>
    </message>
    <message>
        <source>Forget Password</source>
        <translation>Nie pamiętam hasła</translation>
    </message>
    <message>
        <source>Don&apos;t worry. We will send an email to help you reset your password.</source>
        <translation>Spokojnie. Wyślemy e-mail, który pomoże zresetować hasło.</translation>
    </message>
    <message>
        <source> Please enter your registered Email</source>
        <translation> Wpisz adres e-mail podany przy rejestracji</translation>
    </message>
    <message>
        <source>Send Email</source>
        <translation>Wyślij e-mail</translation>
    </message>
    <message>
        <source> Return to Login</source>
        <translation> Wróć do logowania</translation>
    </message>
    <message>
        <source>Please check your inbox/spam to reset password.</source>
        <translation>Sprawdź skrzynkę odbiorczą lub spam, aby zresetować hasło.</translation>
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
        <translation>Tryb pełnoekranowy. Naciśnij ESC, aby wyjść!</translation>
    </message>
</context>
<context>
    <name>GeneralSetting</name>
    <message>
        <source>%1 MB of cache cleaned.</source>
        <translation>Wyczyszczono %1 MB pamięci podręcznej.</translation>
    </message>
    <message>
        <source>Select Save Location</source>
        <translation>Wybierz lokalizację zapisu</translation>
    </message>
    <message>
        <source>This folder cannot be written to. Please choose another one.</source>
        <translation>Nie można zapisywać w tym folderze. Wybierz inny.</translation>
    </message>
    <message>
        <source>The start with the desktop session could not be changed.</source>
        <translation>Nie udało się zmienić uruchamiania przy starcie.</translation>
    </message>
    <message>
        <source>%1 MB of cache cleaned. Site sign-ins were cleared too.</source>
        <translation>Wyczyszczono %1 MB pamięci podręcznej. Usunięto też logowania do witryn.</translation>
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
        <translation>Wskazówka 1. Kliknij „MP4” lub „MP3”, aby pobrać od razu według ustawień.</translation>
    </message>
    <message>
        <source>How to download</source>
        <translation>Jak pobierać</translation>
    </message>
    <message>
        <source>How to Download?</source>
        <translation>Jak pobierać?</translation>
    </message>
    <message>
        <source>Type songs, artists, albums, or lyrics. Then, click on the Search button.</source>
        <translation>Wpisz tytuł, wykonawcę, album lub tekst, a potem kliknij przycisk wyszukiwania.</translation>
    </message>
    <message>
        <source>Got it!</source>
        <translation>Rozumiem!</translation>
    </message>
    <message>
        <source>Tip 1. Click &quot;MP3&quot; or &quot;MP4&quot; button to download directly according to your Settings.</source>
        <translation>Wskazówka 1. Kliknij „MP3” lub „MP4”, aby pobrać od razu według ustawień.</translation>
    </message>
    <message>
        <source>Tip 2. Click &quot;Download&quot; button to select formats and quality, and download.</source>
        <translation>Wskazówka 2. Kliknij „Pobierz”, aby wybrać format i jakość, i pobrać.</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Have question? Go to &lt;span style=&quot;text-decoration: underline;&quot;&gt;Help Center&lt;/span&gt; &amp;gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Masz pytanie? Przejdź do &lt;span style=&quot;text-decoration: underline;&quot;&gt;Centrum pomocy&lt;/span&gt; &amp;gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Search by username, hashtag, or any term related to the topic you are interested in.</source>
        <translation>Szukaj według nazwy użytkownika, hashtagu lub dowolnego słowa związanego z interesującym cię tematem.</translation>
    </message>
    <message>
        <source>Search by keywords or paste URLs. Then, click on the Search button.</source>
        <translation>Wpisz słowa kluczowe lub wklej URL, a potem kliknij przycisk wyszukiwania.</translation>
    </message>
</context>
<context>
    <name>HowToDownloadForSearch</name>
    <message>
        <source>OK, I see.</source>
        <translation>OK, rozumiem.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Najlepsza</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;font-size:16px;&quot;&gt;Click &quot;%3&lt;span style=&quot;font-size:16px;&quot;&gt;&quot; to download with just one-click. Your current format and quality are %1 and %2.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;font-size:16px;&quot;&gt;Kliknij „%3&lt;span style=&quot;font-size:16px;&quot;&gt;”, aby pobrać jednym kliknięciem. Obecny format i jakość: %1 i %2.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>HowToDownloadForSites10</name>
    <message>
        <source>How to download from sites</source>
        <translation>Jak pobierać z witryn</translation>
    </message>
    <message>
        <source>Got it!</source>
        <translation>Rozumiem!</translation>
    </message>
    <message>
        <source>How to Download from Supported Sites?</source>
        <translation>Jak pobierać z obsługiwanych witryn?</translation>
    </message>
    <message>
        <source>Go to the site you&apos;re interested in.</source>
        <translation>Przejdź do interesującej cię witryny.</translation>
    </message>
    <message>
        <source>Play the video or audio you want to download.</source>
        <translation>Odtwórz wideo lub dźwięk, który chcesz pobrać.</translation>
    </message>
    <message>
        <source>Click on the download button and then select format and quality.</source>
        <translation>Kliknij przycisk pobierania, a potem wybierz format i jakość.</translation>
    </message>
</context>
<context>
    <name>LanguageTable</name>
    <message>
        <source>None</source>
        <translation>Brak</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Angielski</translation>
    </message>
    <message>
        <source>Abkhazian</source>
        <translation>Abchaski</translation>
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
        <translation>Albański</translation>
    </message>
    <message>
        <source>Amharic</source>
        <translation>Amharski</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>Arabski</translation>
    </message>
    <message>
        <source>Aragonese</source>
        <translation>Aragoński</translation>
    </message>
    <message>
        <source>Armenian</source>
        <translation>Ormiański</translation>
    </message>
    <message>
        <source>Assamese</source>
        <translation>Asamski</translation>
    </message>
    <message>
        <source>Avaric</source>
        <translation>Awarski</translation>
    </message>
    <message>
        <source>Avestan</source>
        <translation>Awestyjski</translation>
    </message>
    <message>
        <source>Aymara</source>
        <translation>Ajmara</translation>
    </message>
    <message>
        <source>Azerbaijani</source>
        <translation>Azerbejdżański</translation>
    </message>
    <message>
        <source>Bambara</source>
        <translation>Bambara</translation>
    </message>
    <message>
        <source>Bashkir</source>
        <translation>Baszkirski</translation>
    </message>
    <message>
        <source>Basque</source>
        <translation>Baskijski</translation>
    </message>
    <message>
        <source>Belarusian</source>
        <translation>Białoruski</translation>
    </message>
    <message>
        <source>Bengali</source>
        <translation>Bengalski</translation>
    </message>
    <message>
        <source>Bihari languages</source>
        <translation>Języki biharskie</translation>
    </message>
    <message>
        <source>Bislama</source>
        <translation>Bislama</translation>
    </message>
    <message>
        <source>Bosnian</source>
        <translation>Bośniacki</translation>
    </message>
    <message>
        <source>Breton</source>
        <translation>Bretoński</translation>
    </message>
    <message>
        <source>Bulgarian</source>
        <translation>Bułgarski</translation>
    </message>
    <message>
        <source>Burmese</source>
        <translation>Birmański</translation>
    </message>
    <message>
        <source>Catalan, Valencian</source>
        <translation>Kataloński</translation>
    </message>
    <message>
        <source>Chamorro</source>
        <translation>Czamorro</translation>
    </message>
    <message>
        <source>Chechen</source>
        <translation>Czeczeński</translation>
    </message>
    <message>
        <source>Chichewa, Chewa, Nyanja</source>
        <translation>Njandża</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>Chiński</translation>
    </message>
    <message>
        <source>Chuvash</source>
        <translation>Czuwaski</translation>
    </message>
    <message>
        <source>Cornish</source>
        <translation>Kornijski</translation>
    </message>
    <message>
        <source>Corsican</source>
        <translation>Korsykański</translation>
    </message>
    <message>
        <source>Cree</source>
        <translation>Kri</translation>
    </message>
    <message>
        <source>Croatian</source>
        <translation>Chorwacki</translation>
    </message>
    <message>
        <source>Czech</source>
        <translation>Czeski</translation>
    </message>
    <message>
        <source>Danish</source>
        <translation>Duński</translation>
    </message>
    <message>
        <source>Divehi, Dhivehi, Maldivian</source>
        <translation>Malediwski</translation>
    </message>
    <message>
        <source>Dutch, Flemish</source>
        <translation>Niderlandzki</translation>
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
        <translation>Estoński</translation>
    </message>
    <message>
        <source>Ewe</source>
        <translation>Ewe</translation>
    </message>
    <message>
        <source>Faroese</source>
        <translation>Farerski</translation>
    </message>
    <message>
        <source>Fijian</source>
        <translation>Fidżijski</translation>
    </message>
    <message>
        <source>Finnish</source>
        <translation>Fiński</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Francuski</translation>
    </message>
    <message>
        <source>Western Frisian</source>
        <translation>Zachodniofryzyjski</translation>
    </message>
    <message>
        <source>Fulah</source>
        <translation>Fulani</translation>
    </message>
    <message>
        <source>Gaelic, Scottish Gaelic</source>
        <translation>Szkocki gaelicki</translation>
    </message>
    <message>
        <source>Galician</source>
        <translation>Galicyjski</translation>
    </message>
    <message>
        <source>Georgian</source>
        <translation>Gruziński</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Niemiecki</translation>
    </message>
    <message>
        <source>Greek, Modern</source>
        <translation>Grecki</translation>
    </message>
    <message>
        <source>Guarani</source>
        <translation>Guarani</translation>
    </message>
    <message>
        <source>Gujarati</source>
        <translation>Gudżarati</translation>
    </message>
    <message>
        <source>Haitian, Haitian Creole</source>
        <translation>Kreolski haitański</translation>
    </message>
    <message>
        <source>Hausa</source>
        <translation>Hausa</translation>
    </message>
    <message>
        <source>Hebrew</source>
        <translation>Hebrajski</translation>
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
        <translation>Hiri motu</translation>
    </message>
    <message>
        <source>Hungarian</source>
        <translation>Węgierski</translation>
    </message>
    <message>
        <source>Indonesian</source>
        <translation>Indonezyjski</translation>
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
        <translation>Irlandzki</translation>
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
        <translation>Islandzki</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Włoski</translation>
    </message>
    <message>
        <source>Inuktitut</source>
        <translation>Inuktitut</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Japoński</translation>
    </message>
    <message>
        <source>Javanese</source>
        <translation>Jawajski</translation>
    </message>
    <message>
        <source>Kalaallisut, Greenlandic</source>
        <translation>Grenlandzki</translation>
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
        <translation>Kaszmirski</translation>
    </message>
    <message>
        <source>Kazakh</source>
        <translation>Kazachski</translation>
    </message>
    <message>
        <source>Central Khmer</source>
        <translation>Khmerski</translation>
    </message>
    <message>
        <source>Kikuyu, Gikuyu</source>
        <translation>Kikuju</translation>
    </message>
    <message>
        <source>Kinyarwanda</source>
        <translation>Kinya-ruanda</translation>
    </message>
    <message>
        <source>Kirghiz, Kyrgyz</source>
        <translation>Kirgiski</translation>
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
        <translation>Koreański</translation>
    </message>
    <message>
        <source>Kurdish</source>
        <translation>Kurdyjski</translation>
    </message>
    <message>
        <source>Kuanyama, Kwanyama</source>
        <translation>Kwanyama</translation>
    </message>
    <message>
        <source>Latin</source>
        <translation>Łaciński</translation>
    </message>
    <message>
        <source>Luxembourgish, Letzeburgesch</source>
        <translation>Luksemburski</translation>
    </message>
    <message>
        <source>Ganda</source>
        <translation>Ganda</translation>
    </message>
    <message>
        <source>Limburgan, Limburger, Limburgish</source>
        <translation>Limburski</translation>
    </message>
    <message>
        <source>Lingala</source>
        <translation>Lingala</translation>
    </message>
    <message>
        <source>Lao</source>
        <translation>Laotański</translation>
    </message>
    <message>
        <source>Lithuanian</source>
        <translation>Litewski</translation>
    </message>
    <message>
        <source>Luba-Katanga</source>
        <translation>Luba-katanga</translation>
    </message>
    <message>
        <source>Latvian</source>
        <translation>Łotewski</translation>
    </message>
    <message>
        <source>Manx</source>
        <translation>Manx</translation>
    </message>
    <message>
        <source>Macedonian</source>
        <translation>Macedoński</translation>
    </message>
    <message>
        <source>Malagasy</source>
        <translation>Malgaski</translation>
    </message>
    <message>
        <source>Malay</source>
        <translation>Malajski</translation>
    </message>
    <message>
        <source>Malayalam</source>
        <translation>Malajalam</translation>
    </message>
    <message>
        <source>Maltese</source>
        <translation>Maltański</translation>
    </message>
    <message>
        <source>Maori</source>
        <translation>Maoryjski</translation>
    </message>
    <message>
        <source>Marathi</source>
        <translation>Marathi</translation>
    </message>
    <message>
        <source>Marshallese</source>
        <translation>Marszalski</translation>
    </message>
    <message>
        <source>Mongolian</source>
        <translation>Mongolski</translation>
    </message>
    <message>
        <source>Nauru</source>
        <translation>Nauruański</translation>
    </message>
    <message>
        <source>Navajo, Navaho</source>
        <translation>Nawaho</translation>
    </message>
    <message>
        <source>North Ndebele</source>
        <translation>Ndebele północny</translation>
    </message>
    <message>
        <source>Nepali</source>
        <translation>Nepalski</translation>
    </message>
    <message>
        <source>Ndonga</source>
        <translation>Ndonga</translation>
    </message>
    <message>
        <source>Norwegian Bokmal</source>
        <translation>Norweski (bokmål)</translation>
    </message>
    <message>
        <source>Norwegian Nynorsk</source>
        <translation>Norweski (nynorsk)</translation>
    </message>
    <message>
        <source>Norwegian</source>
        <translation>Norweski</translation>
    </message>
    <message>
        <source>Sichuan Yi, Nuosu</source>
        <translation>Syczuański</translation>
    </message>
    <message>
        <source>South Ndebele</source>
        <translation>Ndebele południowy</translation>
    </message>
    <message>
        <source>Occitan</source>
        <translation>Oksytański</translation>
    </message>
    <message>
        <source>Ojibwa</source>
        <translation>Odżibwa</translation>
    </message>
    <message>
        <source>Old Church Slavonic</source>
        <translation>Cerkiewnosłowiański</translation>
    </message>
    <message>
        <source>Oromo</source>
        <translation>Oromo</translation>
    </message>
    <message>
        <source>Oriya</source>
        <translation>Orija</translation>
    </message>
    <message>
        <source>Ossetian, Ossetic</source>
        <translation>Osetyjski</translation>
    </message>
    <message>
        <source>Punjabi, Panjabi</source>
        <translation>Pendżabski</translation>
    </message>
    <message>
        <source>Pali</source>
        <translation>Palijski</translation>
    </message>
    <message>
        <source>Persian</source>
        <translation>Perski</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>Polski</translation>
    </message>
    <message>
        <source>Pashto, Pushto</source>
        <translation>Paszto</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Portugalski</translation>
    </message>
    <message>
        <source>Quechua</source>
        <translation>Keczua</translation>
    </message>
    <message>
        <source>Romansh</source>
        <translation>Retoromański</translation>
    </message>
    <message>
        <source>Rundi</source>
        <translation>Rundi</translation>
    </message>
    <message>
        <source>Romanian, Moldavian, Moldovan</source>
        <translation>Rumuński</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Rosyjski</translation>
    </message>
    <message>
        <source>Sanskrit</source>
        <translation>Sanskryt</translation>
    </message>
    <message>
        <source>Sardinian</source>
        <translation>Sardyński</translation>
    </message>
    <message>
        <source>Sindhi</source>
        <translation>Sindhi</translation>
    </message>
    <message>
        <source>Northern Sami</source>
        <translation>Północnolapoński</translation>
    </message>
    <message>
        <source>Samoan</source>
        <translation>Samoański</translation>
    </message>
    <message>
        <source>Sango</source>
        <translation>Sango</translation>
    </message>
    <message>
        <source>Serbian</source>
        <translation>Serbski</translation>
    </message>
    <message>
        <source>Shona</source>
        <translation>Shona</translation>
    </message>
    <message>
        <source>Sinhala, Sinhalese</source>
        <translation>Syngaleski</translation>
    </message>
    <message>
        <source>Slovak</source>
        <translation>Słowacki</translation>
    </message>
    <message>
        <source>Slovenian</source>
        <translation>Słoweński</translation>
    </message>
    <message>
        <source>Somali</source>
        <translation>Somalijski</translation>
    </message>
    <message>
        <source>Southern Sotho</source>
        <translation>Sotho południowy</translation>
    </message>
    <message>
        <source>Spanish, Castilian</source>
        <translation>Hiszpański</translation>
    </message>
    <message>
        <source>Sundanese</source>
        <translation>Sundajski</translation>
    </message>
    <message>
        <source>Swahili</source>
        <translation>Suahili</translation>
    </message>
    <message>
        <source>Swati</source>
        <translation>Suazi</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>Szwedzki</translation>
    </message>
    <message>
        <source>Tamil</source>
        <translation>Tamilski</translation>
    </message>
    <message>
        <source>Telugu</source>
        <translation>Telugu</translation>
    </message>
    <message>
        <source>Tajik</source>
        <translation>Tadżycki</translation>
    </message>
    <message>
        <source>Thai</source>
        <translation>Tajski</translation>
    </message>
    <message>
        <source>Tigrinya</source>
        <translation>Tigrinia</translation>
    </message>
    <message>
        <source>Tibetan</source>
        <translation>Tybetański</translation>
    </message>
    <message>
        <source>Turkmen</source>
        <translation>Turkmeński</translation>
    </message>
    <message>
        <source>Tagalog</source>
        <translation>Tagalski</translation>
    </message>
    <message>
        <source>Tswana</source>
        <translation>Setswana</translation>
    </message>
    <message>
        <source>Tonga (Tonga Islands)</source>
        <translation>Tonga</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>Turecki</translation>
    </message>
    <message>
        <source>Tsonga</source>
        <translation>Tsonga</translation>
    </message>
    <message>
        <source>Tatar</source>
        <translation>Tatarski</translation>
    </message>
    <message>
        <source>Twi</source>
        <translation>Twi</translation>
    </message>
    <message>
        <source>Tahitian</source>
        <translation>Tahitański</translation>
    </message>
    <message>
        <source>Uighur, Uyghur</source>
        <translation>Ujgurski</translation>
    </message>
    <message>
        <source>Ukrainian</source>
        <translation>Ukraiński</translation>
    </message>
    <message>
        <source>Urdu</source>
        <translation>Urdu</translation>
    </message>
    <message>
        <source>Uzbek</source>
        <translation>Uzbecki</translation>
    </message>
    <message>
        <source>Venda</source>
        <translation>Venda</translation>
    </message>
    <message>
        <source>Vietnamese</source>
        <translation>Wietnamski</translation>
    </message>
    <message>
        <source>Volapuk</source>
        <translation>Wolapik</translation>
    </message>
    <message>
        <source>Walloon</source>
        <translation>Waloński</translation>
    </message>
    <message>
        <source>Welsh</source>
        <translation>Walijski</translation>
    </message>
    <message>
        <source>Wolof</source>
        <translation>Wolof</translation>
    </message>
    <message>
        <source>Xhosa</source>
        <translation>Khosa</translation>
    </message>
    <message>
        <source>Yiddish</source>
        <translation>Jidysz</translation>
    </message>
    <message>
        <source>Yoruba</source>
        <translation>Joruba</translation>
    </message>
    <message>
        <source>Zhuang, Chuang</source>
        <translation>Czuang</translation>
    </message>
    <message>
        <source>Zulu</source>
        <translation>Zulu</translation>
    </message>
    <message>
        <source>Original Audio</source>
        <translation>Oryginalny dźwięk</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Hiszpański</translation>
    </message>
</context>
<context>
    <name>LibraryItem</name>
    <message>
        <source>Error</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>Error Code(%1): %2</source>
        <translation>Kod błędu (%1): %2</translation>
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
        <translation>Odtwórz wszystko</translation>
    </message>
    <message>
        <source>Find local files</source>
        <translation>Znajdź pliki lokalne</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>This song is already in your playlist.</source>
        <translation>Ten utwór już jest na playliście.</translation>
    </message>
    <message>
        <source>We couldn&apos;t find a match for </source>
        <translation>Nie znaleziono wyników dla </translation>
    </message>
    <message>
        <source>Do you really want to delete the list? Its files will be moved to the trash.</source>
        <translation>Czy na pewno usunąć listę? Jej pliki zostaną przeniesione do kosza.</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Usuń wszystko</translation>
    </message>
    <message>
        <source>Open File Location</source>
        <translation>Otwórz lokalizację</translation>
    </message>
</context>
<context>
    <name>LoadingWd</name>
    <message>
        <source>Loading</source>
        <translation>Wczytywanie</translation>
    </message>
</context>
<context>
    <name>LoginWindow</name>
    <message>
        <source>Login</source>
        <translation>Zaloguj się</translation>
    </message>
    <message>
        <source>Log in</source>
        <translation>Zaloguj się</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Hasło</translation>
    </message>
    <message>
        <source>Remember password</source>
        <translation>Zapamiętaj hasło</translation>
    </message>
    <message>
        <source>Forgot password &gt;</source>
        <translation>Nie pamiętasz hasła? &gt;</translation>
    </message>
    <message>
        <source>New here? Sign up  &gt;</source>
        <translation>Nowy użytkownik? Zarejestruj się &gt;</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Logged in successfully</source>
        <translation>Zalogowano</translation>
    </message>
    <message>
        <source>Failed to login.</source>
        <translation>Nie udało się zalogować.</translation>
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
        <translation>Przeglądaj</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Szukaj</translation>
    </message>
    <message>
        <source>Products</source>
        <translation>Produkty</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Pobieranie</translation>
    </message>
    <message>
        <source>Erase Watermark</source>
        <translation>Usuń znak wodny</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>Pobrane</translation>
    </message>
    <message>
        <source>Go to the website that interests you.</source>
        <translation>Przejdź do interesującej cię witryny.</translation>
    </message>
    <message>
        <source>Play the video or music you want to download.</source>
        <translation>Odtwórz wideo lub muzykę, które chcesz pobrać.</translation>
    </message>
    <message>
        <source>Play the video you want to download.</source>
        <translation>Odtwórz wideo, które chcesz pobrać.</translation>
    </message>
    <message>
        <source>Play the music or video you want to download.</source>
        <translation>Odtwórz muzykę lub wideo, które chcesz pobrać.</translation>
    </message>
    <message>
        <source>Click Download and select the quality.</source>
        <translation>Kliknij Pobierz i wybierz jakość.</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Have question? Go to &lt;span style=&quot;text-decoration: underline;&quot;&gt;Help Center&lt;/span&gt; &amp;gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Masz pytanie? Przejdź do &lt;span style=&quot;text-decoration: underline;&quot;&gt;Centrum pomocy&lt;/span&gt; &amp;gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Zaloguj się</translation>
    </message>
</context>
<context>
    <name>MainTitleWd</name>
    <message>
        <source>Paste URL</source>
        <translation>Wklej URL</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimalizuj</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Maksymalizuj</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Przywróć</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Język</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>Help Center</source>
        <translation>Centrum pomocy</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Sprawdź aktualizacje</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>O programie %1</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O programie</translation>
    </message>
    <message>
        <source>Download engine %1</source>
        <translation>Silnik pobierania %1</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>&lt;html&gt;&lt;p&gt;Download in progress.&lt;br/&gt;Are you sure you want to quit? Some files may fail to download or retrieve data.&lt;/p&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;p&gt;Trwa pobieranie.&lt;br/&gt;Czy na pewno zamknąć? Pobieranie niektórych plików lub danych może się nie udać.&lt;/p&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Tak</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>Quit Anyway</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>Keep Open</source>
        <translation>Pozostaw otwarty</translation>
    </message>
    <message>
        <source>Quit Now</source>
        <translation>Zakończ teraz</translation>
    </message>
    <message numerus="yes">
        <source>Filing %n finished download(s) into the library before quitting…</source>
        <translation>
            <numerusform>Przed zakończeniem %n ukończone pobieranie trafia do biblioteki…</numerusform>
            <numerusform>Przed zakończeniem %n ukończone pobierania trafiają do biblioteki…</numerusform>
            <numerusform>Przed zakończeniem %n ukończonych pobierań trafia do biblioteki…</numerusform>
        </translation>
    </message>
    <message>
        <source>Saving the download list before quitting…</source>
        <translation>Zapisywanie listy pobierań przed zakończeniem…</translation>
    </message>
    <message>
        <source>Quit Now loses nothing: the next start finishes what is left.</source>
        <translation>„Zakończ teraz” niczego nie traci: resztę dokończy następne uruchomienie.</translation>
    </message>
    <message numerus="yes">
        <source>Another program is using Tunebrook&apos;s library file, so %n queued download(s) cannot be saved to it yet.
%1
Quitting now keeps them in a file beside it, and the next start saves them.</source>
        <translation>
            <numerusform>Inny program używa pliku biblioteki Tunebrook, więc %n pobierania z kolejki nie można jeszcze w nim zapisać.
%1
Zamknięcie teraz zachowa je w pliku obok, a następne uruchomienie je zapisze.</numerusform>
            <numerusform>Inny program używa pliku biblioteki Tunebrook, więc %n pobierań z kolejki nie można jeszcze w nim zapisać.
%1
Zamknięcie teraz zachowa je w pliku obok, a następne uruchomienie je zapisze.</numerusform>
            <numerusform>Inny program używa pliku biblioteki Tunebrook, więc %n pobierań z kolejki nie można jeszcze w nim zapisać.
%1
Zamknięcie teraz zachowa je w pliku obok, a następne uruchomienie je zapisze.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n queued download(s) cannot be saved: %1.
%2
%3</source>
        <translation>
            <numerusform>Nie można zapisać %n pobierania z kolejki: %1.
%2
%3</numerusform>
            <numerusform>Nie można zapisać %n pobierań z kolejki: %1.
%2
%3</numerusform>
            <numerusform>Nie można zapisać %n pobierań z kolejki: %1.
%2
%3</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Quitting now keeps them in a file beside it, and the next start that can write the library saves them.</source>
        <translation>
            <numerusform>Zamknięcie teraz zachowa je w pliku obok, a następne uruchomienie, które będzie mogło zapisać bibliotekę, je zapisze.</numerusform>
            <numerusform>Zamknięcie teraz zachowa je w pliku obok, a następne uruchomienie, które będzie mogło zapisać bibliotekę, je zapisze.</numerusform>
            <numerusform>Zamknięcie teraz zachowa je w pliku obok, a następne uruchomienie, które będzie mogło zapisać bibliotekę, je zapisze.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Quitting now loses them.</source>
        <translation>
            <numerusform>Zamknięcie teraz oznacza jego utratę.</numerusform>
            <numerusform>Zamknięcie teraz oznacza ich utratę.</numerusform>
            <numerusform>Zamknięcie teraz oznacza ich utratę.</numerusform>
        </translation>
    </message>
    <message>
        <source>the disk of the data folder is full or cannot be written</source>
        <translation>dysk folderu danych jest pełny lub nie można na nim zapisywać</translation>
    </message>
    <message>
        <source>Tunebrook may not write to the library file or its folder</source>
        <translation>Tunebrook nie ma uprawnień do zapisu w pliku biblioteki ani w jego folderze</translation>
    </message>
    <message>
        <source>the library file is damaged</source>
        <translation>plik biblioteki jest uszkodzony</translation>
    </message>
    <message>
        <source>the library file refused them (%1)</source>
        <translation>plik biblioteki je odrzucił (%1)</translation>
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
        <translation>Zmień</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Spróbuj ponownie</translation>
    </message>
</context>
<context>
    <name>MultiCefBrowser</name>
    <message>
        <source>Refresh</source>
        <translation>Odśwież</translation>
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
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Jak pobierać&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Click here to download music &amp; video</source>
        <translation>Kliknij tutaj, aby pobrać muzykę i wideo</translation>
    </message>
    <message>
        <source>Fast Download button</source>
        <translation>Przycisk szybkiego pobierania</translation>
    </message>
    <message>
        <source>Nothing to parse. Please play videos or audio files first.</source>
        <translation>Nie ma czego analizować. Najpierw odtwórz wideo lub dźwięk.</translation>
    </message>
    <message>
        <source>Authorize TikTok to unlock downloads of Favorites, Liked, and private videos.</source>
        <translation>Autoryzuj TikTok, aby pobierać Ulubione, Polubione i prywatne filmy.</translation>
    </message>
    <message>
        <source>Authorize YouTube to unlock downloads of age-restricted videos, watch later, liked videos, and private content.</source>
        <translation>Autoryzuj YouTube, aby pobierać filmy z ograniczeniem wiekowym, Do obejrzenia, polubione filmy i prywatne treści.</translation>
    </message>
    <message>
        <source>Log in</source>
        <translation>Zaloguj się</translation>
    </message>
    <message>
        <source>Certificate Not Trusted</source>
        <translation>Niezaufany certyfikat</translation>
    </message>
    <message>
        <source>This site&apos;s certificate is not trusted, so the page was not opened.</source>
        <translation>Certyfikat tej witryny nie jest zaufany, więc strony nie otwarto.</translation>
    </message>
    <message>
        <source>Page Ended</source>
        <translation>Strona zakończona</translation>
    </message>
    <message>
        <source>This page stopped working and was ended.</source>
        <translation>Ta strona przestała działać i została zakończona.</translation>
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
        <translation>Jak pobierać?</translation>
    </message>
    <message>
        <source>Search by keywords or paste URL here</source>
        <translation>Szukaj lub wklej tutaj URL</translation>
    </message>
    <message>
        <source>Popular Sites</source>
        <translation>Popularne witryny</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;View All&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Pokaż wszystko&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>View All</source>
        <translation>Pokaż wszystko</translation>
    </message>
    <message>
        <source>Get a quick start guide to Tunebrook</source>
        <translation>Skrócony przewodnik po Tunebrook</translation>
    </message>
    <message>
        <source>Browse on YouTube</source>
        <translation>Przeglądaj YouTube</translation>
    </message>
    <message>
        <source>Get a quick start guide</source>
        <translation>Skrócony przewodnik</translation>
    </message>
    <message>
        <source>The home page could not load</source>
        <translation>Nie udało się wczytać strony głównej</translation>
    </message>
    <message>
        <source>The server answered with error %1.</source>
        <translation>Serwer odpowiedział błędem %1.</translation>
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
        <translation>Tytuł</translation>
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
        <translation>Odtwórz muzykę</translation>
    </message>
    <message>
        <source>Add to Playlist</source>
        <translation>Dodaj do playlisty</translation>
    </message>
    <message>
        <source>Open file Location</source>
        <translation>Otwórz lokalizację</translation>
    </message>
    <message>
        <source>View source link</source>
        <translation>Pokaż link źródłowy</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Wstrzymaj</translation>
    </message>
</context>
<context>
    <name>MusicOperateWd</name>
    <message>
        <source>Pause</source>
        <translation>Wstrzymaj</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Odtwórz</translation>
    </message>
    <message>
        <source>More operations</source>
        <translation>Więcej działań</translation>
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
        <translation>Błąd sieci</translation>
    </message>
    <message>
        <source>Please check your network 
connection.</source>
        <translation>Sprawdź połączenie
z siecią.</translation>
    </message>
    <message>
        <source> Retry</source>
        <translation> Ponów</translation>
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
    <message>
        <source>DISK FULL</source>
        <translation>DYSK PEŁNY</translation>
    </message>
    <message>
        <source>NOTHING TO PARSE</source>
        <translation>NIE MA CZEGO ANALIZOWAĆ</translation>
    </message>
    <message>
        <source>NOT MEDIA</source>
        <translation>TO NIE MULTIMEDIA</translation>
    </message>
    <message>
        <source>THE LIST HAS NO ENTRIES TO DOWNLOAD</source>
        <translation>LISTA NIE MA POZYCJI DO POBRANIA</translation>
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
        <translation>Brak plików</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Please try to search keywords or paste URL from &lt;span style=&quot;text-decoration: underline; color:%1;&quot;&gt;Home&lt;/span&gt; to download files.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Wyszukaj słowa kluczowe lub wklej URL na stronie &lt;span style=&quot;text-decoration: underline; color:%1;&quot;&gt;Start&lt;/span&gt;, aby pobrać pliki.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot;font-family: &apos;Poppins&apos;, &apos;Microsoft YaHei&apos;; font-size: 14px;&quot;&gt;If you can&apos;t find the downloaded file, you can check on &lt;span style=&quot;text-decoration: underline; color:%1; font-family: &apos;Poppins&apos;, &apos;Microsoft YaHei&apos;; font-size: 16px;&quot;&gt;Downloaded&lt;/span&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot;font-family: &apos;Poppins&apos;, &apos;Microsoft YaHei&apos;; font-size: 14px;&quot;&gt;Jeśli nie możesz znaleźć pobranego pliku, sprawdź w zakładce &lt;span style=&quot;text-decoration: underline; color:%1; font-family: &apos;Poppins&apos;, &apos;Microsoft YaHei&apos;; font-size: 16px;&quot;&gt;Pobrane&lt;/span&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>NoValidUrlDetected</name>
    <message>
        <source>Update</source>
        <translation>Aktualizuj</translation>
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
        <translation>Witryna odpowiada zbyt wolno.</translation>
    </message>
    <message>
        <source>The site did not answer in time.</source>
        <translation>Witryna nie odpowiedziała na czas.</translation>
    </message>
    <message>
        <source>The server closed the connection</source>
        <translation>Serwer zamknął połączenie</translation>
    </message>
    <message>
        <source>The site is busy.</source>
        <translation>Witryna jest przeciążona.</translation>
    </message>
    <message>
        <source>The site could not be reached.</source>
        <translation>Nie można połączyć się z witryną.</translation>
    </message>
</context>
<context>
    <name>ParseWindow</name>
    <message>
        <source>Parse URL</source>
        <translation>Analizuj URL</translation>
    </message>
    <message>
        <source>Select Save Location</source>
        <translation>Wybierz lokalizację zapisu</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Please use a valid URL</source>
        <translation>Użyj prawidłowego adresu URL</translation>
    </message>
    <message>
        <source>Please do not download repeatedly</source>
        <translation>Nie pobieraj wielokrotnie tego samego</translation>
    </message>
</context>
<context>
    <name>PasteTips</name>
    <message>
        <source>Paste Tips</source>
        <translation>Wskazówki wklejania</translation>
    </message>
    <message>
        <source>Got it</source>
        <translation>Rozumiem</translation>
    </message>
    <message>
        <source>No valid URL detected. </source>
        <translation>Nie wykryto prawidłowego URL. </translation>
    </message>
    <message>
        <source>Copy a music or video link, and click &quot;+&quot; to paste.</source>
        <translation>Skopiuj link do muzyki lub wideo i kliknij „+”, aby go wkleić.</translation>
    </message>
</context>
<context>
    <name>PasteUrlDialog</name>
    <message>
        <source>Parse Window</source>
        <translation>Analiza linku</translation>
    </message>
    <message>
        <source>Paste the URL to Download</source>
        <translation>Wklej URL do pobrania</translation>
    </message>
    <message>
        <source>Paste URLs one per line. And press Enter to add more URLs.</source>
        <translation>Wklejaj po jednym URL w wierszu. Naciśnij Enter, aby dodać kolejne.</translation>
    </message>
    <message>
        <source>Download as</source>
        <translation>Pobierz jako</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Jakość</translation>
    </message>
    <message>
        <source>Subtitles/Lyrics</source>
        <translation>Napisy/tekst</translation>
    </message>
    <message>
        <source>Audio Track</source>
        <translation>Ścieżka dźwiękowa</translation>
    </message>
    <message>
        <source>File Location</source>
        <translation>Lokalizacja pliku</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Zmień</translation>
    </message>
    <message>
        <source>Auto-detect URL on clipboard  </source>
        <translation>Wykrywaj URL w schowku  </translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Pobierz</translation>
    </message>
    <message>
        <source>Parse URL</source>
        <translation>Analizuj URL</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Najlepsza</translation>
    </message>
    <message>
        <source>If the selected quality is unavailable, files will be saved in the most similar quality present.</source>
        <translation>Jeśli wybrana jakość jest niedostępna, pliki zostaną zapisane w najbliższej dostępnej jakości.</translation>
    </message>
    <message>
        <source>No valid URL</source>
        <translation>Brak prawidłowego URL</translation>
    </message>
    <message>
        <source>Select Save Location</source>
        <translation>Wybierz lokalizację zapisu</translation>
    </message>
    <message>
        <source>The site is busy. The download will wait until it answers.</source>
        <translation>Witryna jest przeciążona. Pobieranie poczeka, aż odpowie.</translation>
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
        <translation>Brak muzyki</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Poprzedni</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Następny</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Głośność</translation>
    </message>
    <message>
        <source>Playlist</source>
        <translation>Playlista</translation>
    </message>
    <message>
        <source>M4A audio is not supported on %1</source>
        <translation>Dźwięk M4A nie jest obsługiwany w %1</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Wstrzymaj</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Odtwórz</translation>
    </message>
    <message>
        <source>Loop</source>
        <translation>Powtarzaj wszystko</translation>
    </message>
    <message>
        <source>Shuffle</source>
        <translation>Losowo</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Powtarzaj utwór</translation>
    </message>
    <message>
        <source>Cannot play &quot;%1&quot;: %2</source>
        <translation>Nie można odtworzyć „%1”: %2</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>plik nie istnieje</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>plik jest pusty</translation>
    </message>
    <message>
        <source>the file could not be decoded</source>
        <translation>nie udało się zdekodować pliku</translation>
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
        <translation>Kolejka odtwarzania</translation>
    </message>
    <message>
        <source>0 songs in the playlist</source>
        <translation>Utwory na playliście: 0</translation>
    </message>
    <message>
        <source>Empty the List</source>
        <translation>Wyczyść listę</translation>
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
        <translation>Ten film jest częścią playlisty. Pokazać całą playlistę czy tylko ten film?</translation>
    </message>
    <message>
        <source>Download Playlist</source>
        <translation>Pobierz playlistę</translation>
    </message>
    <message>
        <source>Download Clip</source>
        <translation>Pobierz film</translation>
    </message>
    <message>
        <source>Some links are individual videos within a playlist. Would you like to download the whole playlist or only the clip?</source>
        <translation>Niektóre linki to pojedyncze filmy z playlisty. Pobrać całą playlistę czy tylko te filmy?</translation>
    </message>
</context>
<context>
    <name>PlaylistWd</name>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Empty the List</source>
        <translation>Wyczyść listę</translation>
    </message>
    <message>
        <source>Do you really want to empty the play queue?</source>
        <translation>Czy na pewno opróżnić kolejkę odtwarzania?</translation>
    </message>
    <message>
        <source>Empty</source>
        <translation>Opróżnij</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message numerus="yes">
        <source>%n songs in the playlist</source>
        <translation>
            <numerusform>%n utwór na playliście</numerusform>
            <numerusform>%n utwory na playliście</numerusform>
            <numerusform>%n utworów na playliście</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ProgramEntry</name>
    <message>
        <source>Your library was damaged and could not be read, so Tunebrook started a new, empty one. The damaged file was kept as:
%1</source>
        <translation>Biblioteka była uszkodzona i nie dała się odczytać, więc Tunebrook utworzył nową, pustą. Uszkodzony plik zachowano jako:
%1</translation>
    </message>
    <message>
        <source>Tunebrook cannot use your library (%1), so nothing will be saved until it is restarted. The file was left as it is.</source>
        <translation>Tunebrook nie może użyć biblioteki (%1), więc do ponownego uruchomienia nic nie zostanie zapisane. Plik pozostawiono bez zmian.</translation>
    </message>
    <message>
        <source>The disk of Tunebrook&apos;s data folder is full, so new downloads cannot be saved to your library. They are kept and saved as soon as space is freed; if Tunebrook is closed before that, they are lost.
Data folder: %1</source>
        <translation>Dysk z folderem danych Tunebrook jest pełny, więc nowych pobrań nie można zapisać w bibliotece. Są przechowywane i zostaną zapisane, gdy zwolni się miejsce; jeśli Tunebrook zostanie wcześniej zamknięty, przepadną.
Folder danych: %1</translation>
    </message>
    <message>
        <source>Tunebrook is still running or closing and does not respond, so it cannot be started again now. Wait a moment and try again; if this message returns, end the old Tunebrook process.</source>
        <translation>Tunebrook nadal działa lub jest zamykany i nie odpowiada, więc nie można go teraz uruchomić ponownie. Poczekaj chwilę i spróbuj jeszcze raz; jeśli ten komunikat wróci, zakończ stary proces Tunebrook.</translation>
    </message>
</context>
<context>
    <name>ProxyFailure</name>
    <message>
        <source>Proxy %1 refused the user name or password (%2)</source>
        <translation>Serwer proxy %1 odrzucił login lub hasło (%2)</translation>
    </message>
    <message>
        <source>Proxy %1 refused the connection (%2)</source>
        <translation>Serwer proxy %1 odrzucił połączenie (%2)</translation>
    </message>
    <message>
        <source>Proxy %1 cannot be reached (%2)</source>
        <translation>Serwer proxy %1 jest nieosiągalny (%2)</translation>
    </message>
</context>
<context>
    <name>QCefDownloadItem</name>
    <message>
        <source>Save File</source>
        <translation>Zapisz plik</translation>
    </message>
    <message>
        <source>there is no room left on the disk</source>
        <translation>na dysku brak miejsca</translation>
    </message>
    <message>
        <source>the file is too large for the disk</source>
        <translation>plik jest za duży dla tego dysku</translation>
    </message>
    <message>
        <source>the folder cannot be written to</source>
        <translation>nie można zapisywać w folderze</translation>
    </message>
    <message>
        <source>the file name is too long</source>
        <translation>nazwa pliku jest za długa</translation>
    </message>
    <message>
        <source>the file was blocked</source>
        <translation>plik został zablokowany</translation>
    </message>
    <message>
        <source>the connection was lost</source>
        <translation>połączenie zostało przerwane</translation>
    </message>
    <message>
        <source>the connection timed out</source>
        <translation>upłynął limit czasu połączenia</translation>
    </message>
    <message>
        <source>the server cannot be reached</source>
        <translation>serwer jest nieosiągalny</translation>
    </message>
    <message>
        <source>the server refused it</source>
        <translation>serwer odmówił</translation>
    </message>
    <message>
        <source>the server did not send it</source>
        <translation>serwer go nie wysłał</translation>
    </message>
    <message>
        <source>the file could not be saved</source>
        <translation>nie można zapisać pliku</translation>
    </message>
    <message>
        <source>the download stopped</source>
        <translation>pobieranie zostało przerwane</translation>
    </message>
</context>
<context>
    <name>QCefView</name>
    <message>
        <source>The page could not be loaded.</source>
        <translation>Nie udało się wczytać strony.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>clear now&gt;</source>
        <translation>wyczyść teraz&gt;</translation>
    </message>
    <message>
        <source>of cache</source>
        <translation>pamięci podręcznej</translation>
    </message>
</context>
<context>
    <name>QuestionDialog</name>
    <message>
        <source>Question Text?</source>
        <translation>Czy na pewno?</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Tak</translation>
    </message>
</context>
<context>
    <name>ReportAnIssue</name>
    <message>
        <source>Report an issue</source>
        <translation>Zgłoś problem</translation>
    </message>
    <message>
        <source>If the download fails, please report the issue to us. </source>
        <translation>Jeśli pobieranie się nie powiedzie, zgłoś nam problem. </translation>
    </message>
    <message>
        <source>The report will be sent to the support team</source>
        <translation>Zgłoszenie trafi do zespołu pomocy technicznej</translation>
    </message>
    <message>
        <source>Describe the issue in detail (max. 1,000 characters)</source>
        <translation>Opisz dokładnie problem (maks. 1000 znaków)</translation>
    </message>
    <message>
        <source>Write down your question (Not required)</source>
        <translation>Wpisz pytanie (opcjonalnie)</translation>
    </message>
    <message>
        <source>Please leave your contact email address</source>
        <translation>Podaj adres e-mail do kontaktu</translation>
    </message>
    <message>
        <source>Enter your Email (Required)</source>
        <translation>Wpisz e-mail (wymagane)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Wyślij</translation>
    </message>
    <message>
        <source>Email can&apos;t be empty.</source>
        <translation>E-mail nie może być pusty.</translation>
    </message>
    <message>
        <source>Please enter a valid email address.</source>
        <translation>Wpisz prawidłowy adres e-mail.</translation>
    </message>
    <message>
        <source>Network error. Please try again.</source>
        <translation>Błąd sieci. Spróbuj ponownie.</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Wysłano</translation>
    </message>
</context>
<context>
    <name>RequestLoginWd</name>
    <message>
        <source>Authorize TikTok to enable in-app search and unlock downloads</source>
        <translation>Autoryzuj TikTok, aby szukać w aplikacji i pobierać</translation>
    </message>
    <message>
        <source>of favorites, liked videos, and private content.</source>
        <translation>ulubione, polubione filmy i prywatne treści.</translation>
    </message>
    <message>
        <source>You can only download your own Favorites.</source>
        <translation>Możesz pobierać tylko własne Ulubione.</translation>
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
        <translation>Ta treść jest prywatna lub niedostępna</translation>
    </message>
    <message>
        <source>Please authorize to unlock downloads of age-restricted</source>
        <translation>Autoryzuj, aby pobierać filmy z ograniczeniem wiekowym,</translation>
    </message>
    <message>
        <source>videos, Watch Later, Liked videos, and other private content.</source>
        <translation>Do obejrzenia, polubione filmy i inne prywatne treści.</translation>
    </message>
    <message>
        <source>After logging in, please search again to access the content.</source>
        <translation>Po zalogowaniu wyszukaj ponownie, aby uzyskać dostęp.</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Zaloguj się</translation>
    </message>
    <message>
        <source>No access to this content</source>
        <translation>Brak dostępu do tej treści</translation>
    </message>
    <message>
        <source>Please kindly ask the uploader to grant you access, and</source>
        <translation>Poproś autora o udostępnienie treści,</translation>
    </message>
    <message>
        <source>then you can download it.</source>
        <translation>a wtedy będzie można ją pobrać.</translation>
    </message>
</context>
<context>
    <name>SearchFormatColumns</name>
    <message>
        <source>Original Audio</source>
        <translation>Oryginalny dźwięk</translation>
    </message>
</context>
<context>
    <name>SearchHome</name>
    <message>
        <source>Search by song, artist, album, and lyrics.</source>
        <translation>Szukaj według utworu, wykonawcy, albumu i tekstu.</translation>
    </message>
    <message>
        <source>Copy a music or video link, and click &quot;+ Paste URL&quot; to download.</source>
        <translation>Skopiuj link do muzyki lub wideo i kliknij „+ Wklej URL”, aby pobrać.</translation>
    </message>
    <message>
        <source>Search by username, hashtag, or any term related to the topic you are interested in.</source>
        <translation>Szukaj według nazwy użytkownika, hashtagu lub dowolnego słowa związanego z interesującym cię tematem.</translation>
    </message>
    <message>
        <source>Copy a TikTok URL, and click &quot;+ Paste&quot; to download.</source>
        <translation>Skopiuj URL z TikToka i kliknij „+ Wklej”, aby pobrać.</translation>
    </message>
    <message>
        <source>Search for any video you want to download.</source>
        <translation>Wyszukaj wideo, które chcesz pobrać.</translation>
    </message>
    <message>
        <source>Copy a video or music link, and click &quot;+ Paste URL&quot; to download.</source>
        <translation>Skopiuj link do wideo lub muzyki i kliknij „+ Wklej URL”, aby pobrać.</translation>
    </message>
    <message>
        <source>Copy a video link, and click &quot;+ Paste URL&quot; to download.</source>
        <translation>Skopiuj link do wideo i kliknij „+ Wklej URL”, aby pobrać.</translation>
    </message>
    <message>
        <source>Search for any content you want to download.</source>
        <translation>Wyszukaj treść, którą chcesz pobrać.</translation>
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
        <translation>Zmień </translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Pobierz</translation>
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
        <translation>Pobierz</translation>
    </message>
    <message>
        <source>Failed to add.</source>
        <translation>Nie udało się dodać.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Change saved Folder</source>
        <translation>Zmień folder zapisu</translation>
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
        <translation>Dźwięk</translation>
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
        <translation>Wideo</translation>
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
        <translation>Pobierz</translation>
    </message>
    <message>
        <source>The video has multiple language versions (audio tracks). Just choose your preferred one.</source>
        <translation>Ten film ma kilka wersji językowych (ścieżek dźwiękowych). Wybierz preferowaną.</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Najlepsza</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Zaloguj się</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Ponów</translation>
    </message>
    <message>
        <source>Failed to add.</source>
        <translation>Nie udało się dodać.</translation>
    </message>
    <message>
        <source>Change saved Folder</source>
        <translation>Zmień folder zapisu</translation>
    </message>
    <message>
        <source>In library</source>
        <translation>W bibliotece</translation>
    </message>
    <message numerus="yes">
        <source>%n tracks</source>
        <translation>
            <numerusform>%n utwór</numerusform>
            <numerusform>%n utwory</numerusform>
            <numerusform>%n utworów</numerusform>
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
        <translation>Ponów</translation>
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
        <translation>Historia wyszukiwania</translation>
    </message>
    <message>
        <source>Search History List</source>
        <translation>Historia wyszukiwania</translation>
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
        <translation>Brak wyników</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Please try different keywords or &lt;span style=&quot;color: %1;&quot;&gt;contact us &amp;gt;&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Spróbuj innych słów kluczowych lub &lt;span style=&quot;color: %1;&quot;&gt;skontaktuj się z nami &amp;gt;&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
        <translation>Brak wyników</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;You&apos;ve entered an invalid URL or the site is not supported. &lt;br/&gt;Please enter some words to try again or &lt;span style=&quot;color: %1;&quot;&gt;contact us &amp;gt;&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Podano nieprawidłowy URL lub witryna nie jest obsługiwana. &lt;br/&gt;Wpisz inne słowa lub &lt;span style=&quot;color: %1;&quot;&gt;skontaktuj się z nami &amp;gt;&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>This channel has no videos.</source>
        <translation>Ten kanał nie ma filmów.</translation>
    </message>
    <message>
        <source>This user has not published any videos.</source>
        <translation>Ten użytkownik nie opublikował żadnych filmów.</translation>
    </message>
    <message>
        <source>This user&apos;s liked videos are private or empty.</source>
        <translation>Polubione filmy tego użytkownika są prywatne lub ich brak.</translation>
    </message>
    <message>
        <source>This user&apos;s favorites are empty.</source>
        <translation>Ulubione tego użytkownika są puste.</translation>
    </message>
</context>
<context>
    <name>SearchPage</name>
    <message>
        <source>Selected</source>
        <translation>Zaznaczone</translation>
    </message>
    <message>
        <source>Some videos fail to load.</source>
        <translation>Nie udało się wczytać niektórych filmów.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Spróbuj ponownie</translation>
    </message>
    <message>
        <source>Show all &gt;</source>
        <translation>Pokaż wszystko &gt;</translation>
    </message>
    <message>
        <source>No more results</source>
        <translation>Brak kolejnych wyników</translation>
    </message>
    <message>
        <source>Files are already downloaded.</source>
        <translation>Pliki są już pobrane.</translation>
    </message>
    <message>
        <source>Select to download.</source>
        <translation>Zaznacz, aby pobrać.</translation>
    </message>
    <message>
        <source> views</source>
        <translation> wyświetleń</translation>
    </message>
    <message>
        <source>Download Hashtag</source>
        <translation>Pobierz hashtag</translation>
    </message>
    <message>
        <source>Download Playlist</source>
        <translation>Pobierz playlistę</translation>
    </message>
    <message>
        <source>Authorize TikTok to enable in-app search and unlock</source>
        <translation>Autoryzuj TikTok, aby szukać w aplikacji i pobierać</translation>
    </message>
    <message>
        <source>of Favorites, Liked, and private videos.</source>
        <translation>Ulubione, Polubione i prywatne filmy.</translation>
    </message>
    <message>
        <source>Log into your TikTok Account to Search</source>
        <translation>Zaloguj się na konto TikTok, aby szukać</translation>
    </message>
    <message>
        <source>Download requires login to the source site.</source>
        <translation>Pobranie wymaga zalogowania w witrynie źródłowej.</translation>
    </message>
    <message>
        <source>This content is private or unavailable</source>
        <translation>Ta treść jest prywatna lub niedostępna</translation>
    </message>
    <message>
        <source>Jamendo search is not set up</source>
        <translation>Wyszukiwanie w Jamendo nie jest skonfigurowane</translation>
    </message>
    <message>
        <source>It needs a Jamendo client id of your own: see the README.</source>
        <translation>Potrzebny jest własny identyfikator klienta Jamendo: zobacz README.</translation>
    </message>
    <message>
        <source>Search failed</source>
        <translation>Wyszukiwanie nie powiodło się</translation>
    </message>
    <message>
        <source>The site&apos;s server failed (error %1).</source>
        <translation>Serwer witryny zgłosił błąd (błąd %1).</translation>
    </message>
    <message>
        <source>The site could not be reached.</source>
        <translation>Nie można połączyć się z witryną.</translation>
    </message>
    <message>
        <source>%1 videos</source>
        <translation>Wideo: %1</translation>
    </message>
    <message>
        <source>%1 posts</source>
        <translation>Posty: %1</translation>
    </message>
    <message>
        <source>%1 photos</source>
        <translation>Zdjęcia: %1</translation>
    </message>
    <message>
        <source>%1 clips</source>
        <translation>Klipy: %1</translation>
    </message>
    <message>
        <source>Files are already being downloaded.</source>
        <translation>Pliki są już pobierane.</translation>
    </message>
    <message>
        <source>Files are already downloaded or being downloaded.</source>
        <translation>Pliki są już pobrane lub właśnie się pobierają.</translation>
    </message>
</context>
<context>
    <name>SearchPhotoSaver</name>
    <message>
        <source>Change saved Folder</source>
        <translation>Zmień folder zapisu</translation>
    </message>
    <message>
        <source>Please check your network connection</source>
        <translation>Sprawdź połączenie z siecią</translation>
    </message>
    <message>
        <source>Download failed, please try again</source>
        <translation>Pobieranie nie powiodło się, spróbuj ponownie</translation>
    </message>
    <message>
        <source>Photo Added to local folder: </source>
        <translation>Dodano zdjęcie do folderu lokalnego: </translation>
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
        <translation>Filtry</translation>
    </message>
    <message>
        <source>Batch Download</source>
        <translation>Pobieranie zbiorcze</translation>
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
        <translation>Pobieranie zbiorcze</translation>
    </message>
    <message>
        <source>Filters</source>
        <translation>Filtry</translation>
    </message>
    <message>
        <source>Download Playlist</source>
        <translation>Pobierz playlistę</translation>
    </message>
    <message>
        <source>Download Channel</source>
        <translation>Pobierz kanał</translation>
    </message>
    <message>
        <source>Download Account</source>
        <translation>Pobierz konto</translation>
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
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Hasło</translation>
    </message>
</context>
<context>
    <name>SignupWindow</name>
    <message>
        <source>Parse Window</source>
        <translation>Analiza linku</translation>
    </message>
    <message>
        <source>Sign Up</source>
        <translation>Zarejestruj się</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Hasło</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Nazwa użytkownika</translation>
    </message>
    <message>
        <source>Sign up for Free</source>
        <translation>Zarejestruj się za darmo</translation>
    </message>
    <message>
        <source>By signing up, you agree to our Term of Use.</source>
        <translation>Rejestrując się, akceptujesz nasze Warunki użytkowania.</translation>
    </message>
    <message>
        <source>Already have an account? Log in &gt;</source>
        <translation>Masz już konto? Zaloguj się &gt;</translation>
    </message>
    <message>
        <source>Sign up successfully.</source>
        <translation>Zarejestrowano.</translation>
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
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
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
        <translation>Zakończyć pobieranie transmisji na żywo?</translation>
    </message>
    <message>
        <source>Don&apos;t remind me again.</source>
        <translation>Nie przypominaj ponownie.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Potwierdź</translation>
    </message>
</context>
<context>
    <name>TabHeadBtnContainerWd</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Open a new tab&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Otwórz nową kartę&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
        <translation>Wszystkie witryny</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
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
        <translation>Szukaj lub wklej URL</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Paste URL&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Wklej URL&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Paste URL</source>
        <translation>Wklej URL</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Zaloguj się</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Account&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Konto&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Help&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Pomoc&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Menu&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Menu&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Minimize&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Minimalizuj&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333;&quot;&gt;Maximize&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333;&quot;&gt;Maksymalizuj&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Close&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Zamknij&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>TranslateHelpDialog</name>
    <message>
        <source>Can you help us translate %1?</source>
        <translation>Pomożesz nam przetłumaczyć %1?</translation>
    </message>
    <message>
        <source>Send Email</source>
        <translation>Wyślij e-mail</translation>
    </message>
    <message>
        <source>Thank you for your interest in %1. It has been our goal to make our software as accessible as possible so that people who don&apos;t speak English can use it.</source>
        <translation>Dziękujemy za zainteresowanie programem %1. Chcemy, aby nasz program był jak najbardziej dostępny, także dla osób, które nie mówią po angielsku.</translation>
    </message>
    <message>
        <source>It&apos;s an honor to have a community of translators that enjoy helping others to understand it. We would be happy to see %1 in your language.</source>
        <translation>To zaszczyt mieć społeczność tłumaczy, którzy chętnie pomagają innym. Chętnie zobaczymy %1 w twoim języku.</translation>
    </message>
    <message>
        <source>How to join us?</source>
        <translation>Jak dołączyć?</translation>
    </message>
    <message>
        <source>1. Send an email to our support team for the UI copywriting.
2. Translate and send it back to us.</source>
        <translation>1. Napisz do zespołu pomocy po teksty interfejsu.
2. Przetłumacz je i odeślij do nas.</translation>
    </message>
</context>
<context>
    <name>UcNormalLicense</name>
    <message>
        <source>User</source>
        <translation>Użytkownik</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>email@email</source>
        <translation>email@email</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>Zmień hasło</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>Wyloguj się</translation>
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
        <translation>Masz najnowszą wersję %1</translation>
    </message>
</context>
<context>
    <name>Upgrade10Dlg</name>
    <message>
        <source>Update</source>
        <translation>Aktualizuj</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>Dostępna aktualizacja</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;b&gt;Release Notes:&lt;/b&gt;&lt;/p&gt;&lt;p&gt;&lt;b&gt;1. &lt;/b&gt;&lt;/p&gt;&lt;p&gt;&lt;b&gt;2.&lt;/b&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;b&gt;Informacje o wydaniu:&lt;/b&gt;&lt;/p&gt;&lt;p&gt;&lt;b&gt;1. &lt;/b&gt;&lt;/p&gt;&lt;p&gt;&lt;b&gt;2.&lt;/b&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Nie teraz</translation>
    </message>
    <message>
        <source>A new version %1 is available. Would you like to update now?</source>
        <translation>Dostępna jest nowa wersja %1. Zaktualizować teraz?</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;font-family:&apos;Poppins&apos;; font-size:14px;&quot;&gt;A new version 10.0.0 is available. Would you like to update now?&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;font-family:&apos;Poppins&apos;; font-size:14px;&quot;&gt;Dostępna jest nowa wersja 10.0.0. Zaktualizować teraz?&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>UpgradeChecking</name>
    <message>
        <source>Check for Updates</source>
        <translation>Sprawdź aktualizacje</translation>
    </message>
    <message>
        <source>Checking for updates...</source>
        <translation>Sprawdzanie aktualizacji...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>UpgradeFailed10Dlg</name>
    <message>
        <source>Update</source>
        <translation>Aktualizuj</translation>
    </message>
    <message>
        <source>Update check failed</source>
        <translation>Nie udało się sprawdzić aktualizacji</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Click here to download &gt;</source>
        <translation>Kliknij tutaj, aby pobrać &gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;font-family:&apos;Poppins&apos;; font-size:14px;&quot;&gt;Please try again, or you can manually download updates from our website.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;font-family:&apos;Poppins&apos;; font-size:14px;&quot;&gt;Spróbuj ponownie lub pobierz aktualizację ręcznie z naszej witryny.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>UpgradeForce10Dlg</name>
    <message>
        <source>Upgrade Dialog</source>
        <translation>Aktualizacja</translation>
    </message>
    <message>
        <source>Update Required</source>
        <translation>Wymagana aktualizacja</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;b&gt;Release Notes:&lt;/b&gt;&lt;/p&gt;&lt;p&gt;&lt;b&gt;1. &lt;/b&gt;&lt;/p&gt;&lt;p&gt;&lt;b&gt;2.&lt;/b&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;b&gt;Informacje o wydaniu:&lt;/b&gt;&lt;/p&gt;&lt;p&gt;&lt;b&gt;1. &lt;/b&gt;&lt;/p&gt;&lt;p&gt;&lt;b&gt;2.&lt;/b&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aktualizuj</translation>
    </message>
    <message>
        <source>Exit will close %1 and stop update. 
Are you sure you want to exit?</source>
        <translation>Wyjście zamknie %1 i przerwie aktualizację.
Czy na pewno zakończyć?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Tak</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;font-family:&apos;Poppins&apos;; font-size:14px;&quot;&gt;You are using an outdated version. Please update now to continue. It only takes a few moments.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;font-family:&apos;Poppins&apos;; font-size:14px;&quot;&gt;Używasz nieaktualnej wersji. Zaktualizuj teraz, aby kontynuować. To potrwa tylko chwilę.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>UpgradeLatestVersion</name>
    <message>
        <source>Update Completed</source>
        <translation>Zaktualizowano</translation>
    </message>
    <message>
        <source>You&apos;re up to date!</source>
        <translation>Masz najnowszą wersję!</translation>
    </message>
    <message>
        <source>You&apos;re on the latest version 10.0.1</source>
        <translation>Masz najnowszą wersję 10.0.1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>You&apos;re on the latest version %1</source>
        <translation>Masz najnowszą wersję %1</translation>
    </message>
</context>
<context>
    <name>UpgradeProgress10Dlg</name>
    <message>
        <source>Update</source>
        <translation>Aktualizuj</translation>
    </message>
</context>
<context>
    <name>UpgradeProgressForce10Dlg</name>
    <message>
        <source>Upgrade Dialog</source>
        <translation>Aktualizacja</translation>
    </message>
</context>
<context>
    <name>UpgradeProgressForm</name>
    <message>
        <source>Downloading Updates</source>
        <translation>Pobieranie aktualizacji</translation>
    </message>
    <message>
        <source>Click here to download &gt;</source>
        <translation>Kliknij tutaj, aby pobrać &gt;</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Ponów</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;font-family:&apos;Poppins&apos;; font-size:14px;&quot;&gt;Available updates will be downloaded and installed automatically, or you can manually download updates from our website.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;font-family:&apos;Poppins&apos;; font-size:14px;&quot;&gt;Dostępne aktualizacje zostaną pobrane i zainstalowane automatycznie. Możesz też pobrać je ręcznie z naszej witryny.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>UpgradeProgressPanel</name>
    <message>
        <source>Run in Background</source>
        <translation>Działaj w tle</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Ponów</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Zainstaluj</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Update Installed</source>
        <translation>Zainstalowano aktualizację</translation>
    </message>
    <message>
        <source>The new version is installed. It starts the next time you open the program.</source>
        <translation>Nowa wersja jest zainstalowana. Uruchomi się przy następnym otwarciu programu.</translation>
    </message>
    <message>
        <source>Ready to Install</source>
        <translation>Gotowe do instalacji</translation>
    </message>
    <message>
        <source>The update package is in the folder that has just opened. Install it with your package manager.</source>
        <translation>Pakiet aktualizacji jest w otwartym właśnie folderze. Zainstaluj go menedżerem pakietów.</translation>
    </message>
    <message>
        <source>Install Failed</source>
        <translation>Instalacja nieudana</translation>
    </message>
    <message>
        <source>The package manager could not be started.</source>
        <translation>Nie udało się uruchomić menedżera pakietów.</translation>
    </message>
    <message>
        <source>Install Cancelled</source>
        <translation>Anulowano instalację</translation>
    </message>
    <message>
        <source>The authorisation to install the update was refused.</source>
        <translation>Odmówiono uprawnień do instalacji aktualizacji.</translation>
    </message>
    <message>
        <source>The package manager stopped with error %1.</source>
        <translation>Menedżer pakietów zakończył się błędem %1.</translation>
    </message>
    <message>
        <source>Downloading Updates</source>
        <translation>Pobieranie aktualizacji</translation>
    </message>
    <message>
        <source>The downloaded update did not match the published one and was deleted. Please try again, or download the update from our website.</source>
        <translation>Pobrana aktualizacja nie zgadzała się z opublikowaną i została usunięta. Spróbuj ponownie lub pobierz aktualizację z naszej witryny.</translation>
    </message>
</context>
<context>
    <name>VideoMoreWd</name>
    <message>
        <source>Play Video</source>
        <translation>Odtwórz wideo</translation>
    </message>
    <message>
        <source>Open file Location</source>
        <translation>Otwórz lokalizację</translation>
    </message>
    <message>
        <source>View source link</source>
        <translation>Pokaż link źródłowy</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
</context>
<context>
    <name>VideoOperateWd</name>
    <message>
        <source>Play</source>
        <translation>Odtwórz</translation>
    </message>
    <message>
        <source>More operations</source>
        <translation>Więcej działań</translation>
    </message>
</context>
<context>
    <name>VimeoPwdDialog</name>
    <message>
        <source>Vimeo Password</source>
        <translation>Hasło Vimeo</translation>
    </message>
    <message>
        <source>Enter password</source>
        <translation>Wpisz hasło</translation>
    </message>
    <message>
        <source>The password you entered is incorrect. Please try again.</source>
        <translation>Nieprawidłowe hasło. Spróbuj ponownie.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Please enter a password.</source>
        <translation>Wpisz hasło.</translation>
    </message>
    <message>
        <source>Password is required to access private videos. The password is only used to request an access token.</source>
        <translation>Dostęp do prywatnych filmów wymaga hasła. Hasło służy tylko do uzyskania tokenu dostępu.</translation>
    </message>
</context>
<context>
    <name>VolumeWd</name>
    <message>
        <source>Unmute</source>
        <translation>Włącz dźwięk</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Wycisz</translation>
    </message>
</context>
<context>
    <name>WebPageMessages</name>
    <message>
        <source>Save File</source>
        <translation>Zapisz plik</translation>
    </message>
    <message>
        <source>Change file location</source>
        <translation>Zmień lokalizację pliku</translation>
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
        <translation>104 mln wyświetleń - 2 lata temu</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Wczytywanie...</translation>
    </message>
    <message>
        <source>Sign in to the site in the tab that opened, or try again.</source>
        <translation>Zaloguj się w witrynie na otwartej karcie lub spróbuj ponownie.</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Ponów</translation>
    </message>
    <message>
        <source>Parsing failed</source>
        <translation>Analiza nie powiodła się</translation>
    </message>
    <message>
        <source>Please try again later.</source>
        <translation>Spróbuj ponownie później.</translation>
    </message>
    <message>
        <source>Subtitles/Lyrics</source>
        <translation>Napisy/tekst</translation>
    </message>
    <message>
        <source>Audio Track</source>
        <translation>Ścieżka dźwiękowa</translation>
    </message>
    <message>
        <source>Change </source>
        <translation>Zmień </translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Pobierz</translation>
    </message>
    <message>
        <source> views</source>
        <translation> wyświetleń</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Brak</translation>
    </message>
    <message>
        <source>Original Audio</source>
        <translation>Oryginalny dźwięk</translation>
    </message>
    <message>
        <source>Change saved Folder</source>
        <translation>Zmień folder zapisu</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Zmień</translation>
    </message>
    <message>
        <source>Open the site in Browse</source>
        <translation>Otwórz witrynę w Przeglądaj</translation>
    </message>
    <message>
        <source>Sign-in needed</source>
        <translation>Wymagane logowanie</translation>
    </message>
    <message>
        <source>This page is for signed-in members: sign in to the site, then retry.</source>
        <translation>Ta strona jest dla zalogowanych członków: zaloguj się w witrynie i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>No media here</source>
        <translation>Brak multimediów</translation>
    </message>
    <message>
        <source>This link is not media. Open a page that plays the video or audio, then retry.</source>
        <translation>Ten link nie jest multimediami. Otwórz stronę, która odtwarza wideo lub dźwięk, i spróbuj ponownie.</translation>
    </message>
</context>
<context>
    <name>checkupdatedlg</name>
    <message>
        <source>check update</source>
        <translation>Sprawdź aktualizacje</translation>
    </message>
    <message>
        <source>Checking for Updates ...</source>
        <translation>Sprawdzanie aktualizacji...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>You&apos;re up to date!</source>
        <translation>Masz najnowszą wersję!</translation>
    </message>
</context>
<context>
    <name>downloadSettingFrame</name>
    <message>
        <source>One-Click Download</source>
        <translation>Pobieranie jednym kliknięciem</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Jakość</translation>
    </message>
    <message>
        <source>Some videos might not have the quality you choose. In this case, the videos will be downloaded in the closest quality to your set.</source>
        <translation>Niektóre filmy mogą nie mieć wybranej jakości. Wtedy zostaną pobrane w najbliższej dostępnej.</translation>
    </message>
    <message>
        <source>Subtitles/Lyrics</source>
        <translation>Napisy/tekst</translation>
    </message>
    <message>
        <source>Choose a subtitle language to download (if available).</source>
        <translation>Wybierz język napisów do pobrania (jeśli są).</translation>
    </message>
    <message>
        <source>Audio Track</source>
        <translation>Ścieżka dźwiękowa</translation>
    </message>
    <message>
        <source>Choose an audio language to download (if available).</source>
        <translation>Wybierz język dźwięku do pobrania (jeśli jest).</translation>
    </message>
    <message>
        <source>Max download tasks</source>
        <translation>Maks. liczba zadań</translation>
    </message>
    <message>
        <source>For YouTube download: High intensity can improve speed but may lead to a temporary IP block.</source>
        <translation>Pobieranie z YouTube: więcej zadań przyspiesza pobieranie, ale może spowodować tymczasową blokadę IP.</translation>
    </message>
    <message>
        <source>Skip duplicates in playlists and search results</source>
        <translation>Pomijaj duplikaty na playlistach i w wynikach</translation>
    </message>
    <message>
        <source>Skip downloaded files during bulk download</source>
        <translation>Pomijaj pobrane pliki przy pobieraniu zbiorczym</translation>
    </message>
    <message>
        <source>Resume interrupted downloads when the app starts</source>
        <translation>Wznawiaj przerwane pobierania po uruchomieniu</translation>
    </message>
    <message>
        <source>Output Folder</source>
        <translation>Folder docelowy</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Zmień</translation>
    </message>
    <message>
        <source>Download Lyric</source>
        <translation>Pobieraj tekst</translation>
    </message>
    <message>
        <source>Save lyrics as local files</source>
        <translation>Zapisuj teksty jako pliki lokalne</translation>
    </message>
    <message>
        <source>Save Lyrics to ID3 Tags (USLT formats)</source>
        <translation>Zapisuj teksty w tagach ID3 (format USLT)</translation>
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
        <translation>Cechy</translation>
    </message>
    <message>
        <source>Upload Date</source>
        <translation>Data przesłania</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Czas trwania</translation>
    </message>
</context>
<context>
    <name>generalSettingFrame</name>
    <message>
        <source>Download Location</source>
        <translation>Lokalizacja pobierania</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Zmień</translation>
    </message>
    <message>
        <source>Clear Cache</source>
        <translation>Wyczyść pamięć podręczną</translation>
    </message>
    <message>
        <source>Save disk space without deleting the downloaded files.</source>
        <translation>Zwolnij miejsce na dysku bez usuwania pobranych plików.</translation>
    </message>
    <message>
        <source>94.00 MB of cache, clear now&gt;</source>
        <translation>94.00 MB pamięci podręcznej, wyczyść teraz&gt;</translation>
    </message>
    <message>
        <source>Program runs on startup</source>
        <translation>Uruchamiaj przy starcie systemu</translation>
    </message>
    <message>
        <source>Hide adult websites within the program</source>
        <translation>Ukryj witryny dla dorosłych w programie</translation>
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
        <translation>Dodaj do konwertera</translation>
    </message>
    <message>
        <source>Add to Compressor</source>
        <translation>Dodaj do kompresora</translation>
    </message>
    <message>
        <source>Add to Trimmer</source>
        <translation>Dodaj do przycinania</translation>
    </message>
    <message>
        <source>Add to Merger</source>
        <translation>Dodaj do scalania</translation>
    </message>
</context>
<context>
    <name>notification_stttingClass</name>
    <message>
        <source>When close the panel</source>
        <translation>Przy zamykaniu panelu</translation>
    </message>
    <message>
        <source>Notification</source>
        <translation>Powiadomienia</translation>
    </message>
    <message>
        <source>Show notification when download is finished</source>
        <translation>Powiadamiaj o zakończeniu pobierania</translation>
    </message>
    <message>
        <source>Minimize to system tray when application is closed</source>
        <translation>Minimalizuj do zasobnika przy zamykaniu</translation>
    </message>
    <message>
        <source>Display all adult content</source>
        <translation>Pokazuj wszystkie treści dla dorosłych</translation>
    </message>
</context>
<context>
    <name>parseWindow</name>
    <message>
        <source>Parse Window</source>
        <translation>Analiza linku</translation>
    </message>
    <message>
        <source>Downloader</source>
        <translation>Pobieranie</translation>
    </message>
    <message>
        <source>Paste video URL here.</source>
        <translation>Wklej tutaj URL wideo.</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Jakość</translation>
    </message>
    <message>
        <source>Advanced Setting</source>
        <translation>Ustawienia zaawansowane</translation>
    </message>
    <message>
        <source>Download subtitles if available</source>
        <translation>Pobieraj napisy, jeśli są</translation>
    </message>
    <message>
        <source>Hide thumbnails of adult videos when search &amp;&amp; downloading</source>
        <translation>Ukrywaj miniatury filmów dla dorosłych przy wyszukiwaniu i pobieraniu</translation>
    </message>
    <message>
        <source>File Location: </source>
        <translation>Lokalizacja pliku: </translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Zmień</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Pobierz</translation>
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
        <translation>Kliknij, aby wkleić URL</translation>
    </message>
</context>
<context>
    <name>repair_dialog</name>
    <message>
        <source>Please describe your problem and attach the screenshot, so we can help you solve the problem.</source>
        <translation>Opisz problem i dołącz zrzut ekranu, abyśmy mogli pomóc go rozwiązać.</translation>
    </message>
    <message>
        <source>fixing youtube downloads</source>
        <translation>Naprawa pobierania z YouTube</translation>
    </message>
    <message>
        <source>YouTube downloads are temporarily unavailable due to recent changes on the YouTube platform.
We&apos;re urgently updating our system to restore this feature ASAP. Thanks for your patience.</source>
        <translation>Pobieranie z YouTube jest chwilowo niedostępne z powodu zmian w serwisie YouTube.
Pilnie aktualizujemy system, aby jak najszybciej przywrócić tę funkcję. Dziękujemy za cierpliwość.</translation>
    </message>
    <message>
        <source>Got It</source>
        <translation>Rozumiem</translation>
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
        <translation>Wczytywanie...</translation>
    </message>
    <message>
        <source>Parsing failed</source>
        <translation>Analiza nie powiodła się</translation>
    </message>
    <message>
        <source>Please log in to your YouTube account and try again.</source>
        <translation>Zaloguj się na konto YouTube i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>Please try again later.</source>
        <translation>Spróbuj ponownie później.</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Ponów</translation>
    </message>
    <message>
        <source>Subtitles/Lyrics</source>
        <translation>Napisy/tekst</translation>
    </message>
    <message>
        <source>Audio Track</source>
        <translation>Ścieżka dźwiękowa</translation>
    </message>
    <message>
        <source>C:/Users/Administrator/AppData/Local/Tunebrook/storage/ </source>
        <translation>C:/Users/Administrator/AppData/Local/Tunebrook/storage/ </translation>
    </message>
    <message>
        <source>Change </source>
        <translation>Zmień </translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Pobierz</translation>
    </message>
</context>
<context>
    <name>settingFrame</name>
    <message>
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>Custom Save</source>
        <translation>Zapis własny</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Ogólne</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Pobierz</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Konto</translation>
    </message>
    <message>
        <source>Genres</source>
        <translation>Gatunki</translation>
    </message>
    <message>
        <source>Notification</source>
        <translation>Powiadomienia</translation>
    </message>
</context>
</TS>
