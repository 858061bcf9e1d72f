<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Version:</source>
        <translation>버전:</translation>
    </message>
    <message>
        <source>Updated: </source>
        <translation>업데이트 날짜: </translation>
    </message>
    <message>
        <source>Check for Updates &gt;</source>
        <translation>업데이트 확인 &gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;font-size:14px;&quot;&gt;%1 is available on Windows, macOS. &lt;/span&gt;&lt;span style=&quot;font-size:14px; color: %2; &quot;&gt;Learn More &amp;gt;&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;font-size:14px;&quot;&gt;%1은(는) Windows, macOS에서 사용할 수 있습니다. &lt;/span&gt;&lt;span style=&quot;font-size:14px; color: %2; &quot;&gt;자세히 보기 &amp;gt;&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;font-size:14px;font-family: &apos;Poppins&apos;, &apos;Microsoft YaHei&apos;;&quot;&gt;%2 is available on Windows, macOS and Android. &lt;/span&gt;&lt;span style=&quot;font-size:14px;                                 color:%1;font-family: &apos;Poppins&apos;, &apos;Microsoft YaHei&apos;;&quot;&gt;Learn More &amp;gt;&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;font-size:14px;font-family: &apos;Poppins&apos;, &apos;Microsoft YaHei&apos;;&quot;&gt;%2은(는) Windows, macOS, Android에서 사용할 수 있습니다. &lt;/span&gt;&lt;span style=&quot;font-size:14px;                                 color:%1;font-family: &apos;Poppins&apos;, &apos;Microsoft YaHei&apos;;&quot;&gt;자세히 보기 &amp;gt;&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>AccountDialog</name>
    <message>
        <source>No answer came from the server, but the change may have been made. Please check your account before trying again.</source>
        <translation>서버가 응답하지 않았지만 변경 사항이 적용되었을 수 있습니다. 다시 시도하기 전에 계정을 확인하세요.</translation>
    </message>
</context>
<context>
    <name>ActivateAccountWindow</name>
    <message>
        <source>Set Password</source>
        <translation>비밀번호 설정</translation>
    </message>
    <message>
        <source>Your account does not have a password yet.</source>
        <translation>계정에 아직 비밀번호가 없습니다.</translation>
    </message>
    <message>
        <source>Please set one to log in on other devices.</source>
        <translation>다른 기기에서 로그인하려면 비밀번호를 설정하세요.</translation>
    </message>
</context>
<context>
    <name>AutoCloseFailedBox</name>
    <message>
        <source>Message</source>
        <translation>메시지</translation>
    </message>
    <message>
        <source>Share link copied.</source>
        <translation>공유 링크를 복사했습니다.</translation>
    </message>
</context>
<context>
    <name>AutoCloseFloatTip</name>
    <message>
        <source>Message</source>
        <translation>메시지</translation>
    </message>
    <message>
        <source>Click here to select multiple items you want to download.</source>
        <translation>여기를 클릭하면 다운로드할 항목을 여러 개 선택할 수 있습니다.</translation>
    </message>
    <message>
        <source>Select to download</source>
        <translation>선택해서 다운로드</translation>
    </message>
    <message>
        <source>Learn how to download directly with the web browser.</source>
        <translation>웹 브라우저에서 바로 다운로드하는 방법을 알아보세요.</translation>
    </message>
    <message>
        <source>Download Hi-Res audio or HD video here.</source>
        <translation>여기에서 Hi-Res 오디오나 HD 동영상을 다운로드하세요.</translation>
    </message>
</context>
<context>
    <name>AutoCloseMessageBox</name>
    <message>
        <source>Message</source>
        <translation>메시지</translation>
    </message>
    <message>
        <source>Share link copied.</source>
        <translation>공유 링크를 복사했습니다.</translation>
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
        <translation>조회수 1.04억회 - 2년 전</translation>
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
        <translation>조회수 1.04억회 - 2년 전</translation>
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
        <translation>선택됨</translation>
    </message>
</context>
<context>
    <name>BatchPage</name>
    <message>
        <source> views - </source>
        <translation> 조회수 - </translation>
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
        <translation>형식</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>품질</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>File Location:</source>
        <translation>저장 위치:</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>변경</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>다운로드</translation>
    </message>
    <message>
        <source>Skip downloaded</source>
        <translation>다운로드한 항목 건너뛰기</translation>
    </message>
    <message>
        <source>Change saved Folder</source>
        <translation>저장 폴더 변경</translation>
    </message>
</context>
<context>
    <name>CefBrowserWidget</name>
    <message>
        <source>At most %1 tabs can be open: close one to open another.</source>
        <translation>탭은 최대 %1개까지 열 수 있습니다. 새 탭을 열려면 하나를 닫으세요.</translation>
    </message>
    <message>
        <source>Pop-up blocked</source>
        <translation>팝업이 차단됨</translation>
    </message>
    <message>
        <source>A page is not answering, and the other pages wait for it. End the page?</source>
        <translation>응답하지 않는 페이지가 있어 다른 페이지들이 기다리고 있습니다. 페이지를 종료할까요?</translation>
    </message>
    <message>
        <source>The page &quot;%1&quot; is not answering, and the other pages wait for it. End the page?</source>
        <translation>페이지 &quot;%1&quot;이(가) 응답하지 않아 다른 페이지들이 기다리고 있습니다. 페이지를 종료할까요?</translation>
    </message>
    <message>
        <source>End the page</source>
        <translation>페이지 종료</translation>
    </message>
    <message>
        <source>Wait</source>
        <translation>기다리기</translation>
    </message>
</context>
<context>
    <name>ChangeDefaultPasswordWindow</name>
    <message>
        <source>Change Default Password</source>
        <translation>기본 비밀번호 변경</translation>
    </message>
    <message>
        <source>You are currently logged in with the default password.</source>
        <translation>현재 기본 비밀번호로 로그인되어 있습니다.</translation>
    </message>
    <message>
        <source>Please change it to keep your account safe.</source>
        <translation>계정을 안전하게 지키려면 비밀번호를 변경하세요.</translation>
    </message>
    <message>
        <source>New Password</source>
        <translation>새 비밀번호</translation>
    </message>
    <message>
        <source>Password must be 6-18 characters</source>
        <translation>비밀번호는 6~18자여야 합니다</translation>
    </message>
    <message>
        <source>Confirm New Password</source>
        <translation>새 비밀번호 확인</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>제출</translation>
    </message>
    <message>
        <source>Changed successfully.</source>
        <translation>변경되었습니다.</translation>
    </message>
</context>
<context>
    <name>ChangeEmailWindow</name>
    <message>
        <source>Change email address</source>
        <translation>이메일 주소 변경</translation>
    </message>
    <message>
        <source>You can only change your email address once a 
month. Password is required for verification.</source>
        <translation>이메일 주소는 한 달에 한 번만 변경할 수 있습니다.
확인을 위해 비밀번호가 필요합니다.</translation>
    </message>
    <message>
        <source>Current email</source>
        <translation>현재 이메일</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>이메일</translation>
    </message>
    <message>
        <source>New email</source>
        <translation>새 이메일</translation>
    </message>
    <message>
        <source>Current password</source>
        <translation>현재 비밀번호</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>제출</translation>
    </message>
    <message>
        <source>Your email has been changed.</source>
        <translation>이메일이 변경되었습니다.</translation>
    </message>
</context>
<context>
    <name>ChangePasswordWindow</name>
    <message>
        <source>Change password</source>
        <translation>비밀번호 변경</translation>
    </message>
    <message>
        <source>Current password</source>
        <translation>현재 비밀번호</translation>
    </message>
    <message>
        <source>Enter your current password</source>
        <translation>현재 비밀번호 입력</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>새 비밀번호</translation>
    </message>
    <message>
        <source>Use 6 or more characters</source>
        <translation>6자 이상 입력</translation>
    </message>
    <message>
        <source>Confirm new password</source>
        <translation>새 비밀번호 확인</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>제출</translation>
    </message>
    <message>
        <source>Your password has been changed.</source>
        <translation>비밀번호가 변경되었습니다.</translation>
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
        <translation>인터넷 사용 기록 삭제</translation>
    </message>
    <message>
        <source>Removes the pages and pictures the built-in browser keeps to load sites faster, and its history of visited links.</source>
        <translation>내장 브라우저가 사이트를 빠르게 불러오려고 저장한 페이지와 이미지, 방문한 링크 기록을 삭제합니다.</translation>
    </message>
    <message>
        <source>Also remove cookies and site data (signs you out of most sites)</source>
        <translation>쿠키 및 사이트 데이터도 삭제(대부분의 사이트에서 로그아웃됨)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>삭제</translation>
    </message>
</context>
<context>
    <name>CloseTipDialog</name>
    <message>
        <source>Minimize to system tray</source>
        <translation>시스템 트레이로 최소화</translation>
    </message>
    <message>
        <source>Close application</source>
        <translation>프로그램 종료</translation>
    </message>
    <message>
        <source>Don&apos;t show this again</source>
        <translation>다시 표시 안 함</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Exit Reminder</source>
        <translation>종료 알림</translation>
    </message>
    <message>
        <source>Close Tip Dialog</source>
        <translation>종료 알림</translation>
    </message>
    <message>
        <source>You want to:</source>
        <translation>창을 닫을 때:</translation>
    </message>
</context>
<context>
    <name>DeleteMessageBox</name>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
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
        <translation>&quot;%1&quot;을(를) 열 수 있는 프로그램이 없습니다</translation>
    </message>
    <message>
        <source>No program could open the folder &quot;%1&quot;</source>
        <translation>폴더 &quot;%1&quot;을(를) 열 수 있는 프로그램이 없습니다</translation>
    </message>
</context>
<context>
    <name>DiskFullDialog</name>
    <message>
        <source>Disk Full Dialog</source>
        <translation>디스크 공간 부족</translation>
    </message>
    <message>
        <source>Insufficient disk space. Continuing may cause a crash or download failure. Do you want to change the download path?</source>
        <translation>디스크 공간이 부족합니다. 계속하면 프로그램이 멈추거나 다운로드에 실패할 수 있습니다. 다운로드 경로를 변경하시겠습니까?</translation>
    </message>
    <message>
        <source>Don&apos;t show this again</source>
        <translation>다시 표시 안 함</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>No</source>
        <translation>아니요</translation>
    </message>
    <message>
        <source>The disk of Tunebrook&apos;s data folder, where unfinished downloads are kept, is full:
%1
Free some space there, then retry the downloads.</source>
        <translation>완료되지 않은 다운로드를 보관하는 Tunebrook 데이터 폴더의 디스크가 가득 찼습니다:
%1
그곳의 공간을 확보한 다음 다운로드를 다시 시도하세요.</translation>
    </message>
</context>
<context>
    <name>DownloadCompleteTips</name>
    <message>
        <source>Download complete</source>
        <translation>다운로드 완료</translation>
    </message>
    <message>
        <source>File download completed.</source>
        <translation>파일 다운로드가 완료되었습니다.</translation>
    </message>
    <message>
        <source>Click to check &gt;</source>
        <translation>클릭해서 확인 &gt;</translation>
    </message>
</context>
<context>
    <name>DownloadManager</name>
    <message>
        <source>%1 downloaded.</source>
        <translation>%1 다운로드 완료.</translation>
    </message>
    <message>
        <source>Show in folder</source>
        <translation>폴더에서 보기</translation>
    </message>
    <message>
        <source>Downloading %1: %2 %</source>
        <translation>%1 다운로드 중: %2 %</translation>
    </message>
    <message>
        <source>Downloading %1: %2</source>
        <translation>%1 다운로드 중: %2</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>%1 was not downloaded: %2.</source>
        <translation>%1을(를) 다운로드하지 못했습니다: %2.</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>다시 시도</translation>
    </message>
</context>
<context>
    <name>DownloadSetting</name>
    <message>
        <source>Best Quality</source>
        <translation>최고 품질</translation>
    </message>
    <message>
        <source>1 Task</source>
        <translation>작업 1개</translation>
    </message>
    <message>
        <source>%1 Tasks</source>
        <translation>작업 %1개</translation>
    </message>
    <message>
        <source>High intensity might increase overall download performance but it may also lead to temporary IP address ban by YouTube.</source>
        <translation>동시 작업 수를 늘리면 전체 다운로드 속도가 빨라질 수 있지만, YouTube에서 IP 주소를 일시적으로 차단할 수도 있습니다.</translation>
    </message>
    <message>
        <source>Select Save Location</source>
        <translation>저장 위치 선택</translation>
    </message>
    <message>
        <source>This folder cannot be written to. Please choose another one.</source>
        <translation>이 폴더에는 쓸 수 없습니다. 다른 폴더를 선택하세요.</translation>
    </message>
</context>
<context>
    <name>DownloadWarningWd</name>
    <message>
        <source>For YouTube download: Downloading too many videos in a short time may result in a temporary IP block by YouTube. We recommend limiting your total downloads(e.g., under 500 per day) and reducing the maximum number of Max download tasks(e.g., 3 or fewer).</source>
        <translation>YouTube 다운로드 안내: 짧은 시간에 너무 많은 동영상을 다운로드하면 YouTube에서 IP를 일시적으로 차단할 수 있습니다. 하루 다운로드 수를 제한하고(예: 500개 이하) 최대 동시 다운로드 수를 줄이는 것(예: 3개 이하)을 권장합니다.</translation>
    </message>
</context>
<context>
    <name>DownloadedMainWd</name>
    <message>
        <source>All</source>
        <translation>전체</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>음악</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>동영상</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>이미지</translation>
    </message>
</context>
<context>
    <name>DownloadedMenu</name>
    <message>
        <source>Downloaded Menu</source>
        <translation>다운로드 완료 메뉴</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>재생</translation>
    </message>
    <message>
        <source>Add to Playlist</source>
        <translation>재생목록에 추가</translation>
    </message>
    <message>
        <source>Open File Location</source>
        <translation>파일 위치 열기</translation>
    </message>
    <message>
        <source>Open Link in Browse</source>
        <translation>브라우저에서 링크 열기</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>링크 복사</translation>
    </message>
    <message>
        <source>Auto-Fix MP3 Tags↗</source>
        <translation>MP3 태그 자동 수정↗</translation>
    </message>
    <message>
        <source>Find Song Lyrics↗</source>
        <translation>노래 가사 찾기↗</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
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
        <translation>상태</translation>
    </message>
    <message>
        <source>File does not exist</source>
        <translation>파일이 없습니다</translation>
    </message>
    <message>
        <source>Open File Location</source>
        <translation>파일 위치 열기</translation>
    </message>
    <message>
        <source>More</source>
        <translation>더 보기</translation>
    </message>
    <message>
        <source>No lyrics</source>
        <translation>가사 없음</translation>
    </message>
    <message>
        <source>No subtitles</source>
        <translation>자막 없음</translation>
    </message>
    <message>
        <source>The lyrics could not be downloaded with this song.</source>
        <translation>이 노래의 가사를 다운로드할 수 없습니다.</translation>
    </message>
    <message>
        <source>The subtitles could not be downloaded with this video.</source>
        <translation>이 동영상의 자막을 다운로드할 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>DownloadingMenu</name>
    <message>
        <source>Downloading Menu</source>
        <translation>다운로드 중 메뉴</translation>
    </message>
    <message>
        <source>End Download</source>
        <translation>다운로드 종료</translation>
    </message>
    <message>
        <source>Open Link in Browse</source>
        <translation>브라우저에서 링크 열기</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>링크 복사</translation>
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
        <translation>다운로드 종료</translation>
    </message>
    <message>
        <source>Open link in Browser</source>
        <translation>브라우저에서 링크 열기</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>링크 복사</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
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
        <translation>상태</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>로그인</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>일시정지됨</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>중지</translation>
    </message>
    <message>
        <source>End Download</source>
        <translation>다운로드 종료</translation>
    </message>
    <message>
        <source>Waiting in queue</source>
        <translation>대기 중</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>일시정지</translation>
    </message>
    <message>
        <source>Converting music</source>
        <translation>음악 변환 중</translation>
    </message>
    <message>
        <source>Mergeing video</source>
        <translation>동영상 병합 중</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>다운로드</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Download requires login to the source site.</source>
        <translation>다운로드하려면 원본 사이트에 로그인해야 합니다.</translation>
    </message>
    <message>
        <source>This is a private video.</source>
        <translation>비공개 동영상입니다.</translation>
    </message>
    <message>
        <source>No access to this content.</source>
        <translation>이 콘텐츠에 접근할 수 없습니다.</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>오류: %1</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>다시 시도</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>신고</translation>
    </message>
    <message>
        <source>Not enough disk space</source>
        <translation>디스크 공간이 부족합니다</translation>
    </message>
    <message>
        <source>Sign-in needed (%1)</source>
        <translation>로그인 필요 (%1)</translation>
    </message>
    <message>
        <source>Open the site in Browse</source>
        <translation>둘러보기에서 사이트 열기</translation>
    </message>
    <message>
        <source>Chosen audio language not offered: original audio</source>
        <translation>선택한 언어 없음: 원본 오디오</translation>
    </message>
    <message>
        <source>The stream has no audio in the language you chose, so its original audio is downloaded.</source>
        <translation>스트림에 선택한 언어의 오디오가 없어 원본 오디오를 다운로드합니다.</translation>
    </message>
    <message>
        <source>Certificate Not Trusted</source>
        <translation>신뢰할 수 없는 인증서</translation>
    </message>
    <message>
        <source>The server sent something that is not this media</source>
        <translation>서버가 이 미디어가 아닌 다른 것을 보냈습니다</translation>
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
        <translation>다운로드 중(</translation>
    </message>
    <message>
        <source>Max download tasks:</source>
        <translation>최대 동시 다운로드:</translation>
    </message>
    <message>
        <source>Start All</source>
        <translation>모두 시작</translation>
    </message>
    <message>
        <source>Pause All</source>
        <translation>모두 일시정지</translation>
    </message>
    <message>
        <source>Boost Speed</source>
        <translation>속도 향상</translation>
    </message>
    <message>
        <source>Waiting in queue</source>
        <translation>대기 중</translation>
    </message>
    <message>
        <source>Converting music ...</source>
        <translation>음악 변환 중...</translation>
    </message>
    <message>
        <source>Merging video ...</source>
        <translation>동영상 병합 중...</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>일시정지됨</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>중지</translation>
    </message>
    <message>
        <source>Do you really want to delete the list?</source>
        <translation>목록을 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>1 Task</source>
        <translation>작업 1개</translation>
    </message>
    <message>
        <source>2 Tasks</source>
        <translation>작업 2개</translation>
    </message>
    <message>
        <source>3 Tasks</source>
        <translation>작업 3개</translation>
    </message>
    <message>
        <source>4 Tasks</source>
        <translation>작업 4개</translation>
    </message>
    <message>
        <source>5 Tasks</source>
        <translation>작업 5개</translation>
    </message>
    <message>
        <source>6 Tasks</source>
        <translation>작업 6개</translation>
    </message>
    <message>
        <source>Change file location</source>
        <translation>저장 위치 변경</translation>
    </message>
    <message>
        <source>Changed successfully.</source>
        <translation>변경되었습니다.</translation>
    </message>
    <message>
        <source>Your current download location is</source>
        <translation>현재 다운로드 위치:</translation>
    </message>
    <message>
        <source>You can change it in the Settings.</source>
        <translation>설정에서 변경할 수 있습니다.</translation>
    </message>
    <message>
        <source>Open File Location</source>
        <translation>파일 위치 열기</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>모두 삭제</translation>
    </message>
    <message>
        <source>For YouTube download: High intensity can improve speed but may lead to a temporary IP block</source>
        <translation>YouTube 다운로드 안내: 동시 작업 수를 늘리면 빨라지지만 IP가 일시적으로 차단될 수 있습니다</translation>
    </message>
    <message>
        <source>Do you really want to delete this recording?</source>
        <translation>이 녹화를 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>Waiting for the network</source>
        <translation>네트워크 대기 중</translation>
    </message>
    <message>
        <source>Waiting for the server</source>
        <translation>서버 대기 중</translation>
    </message>
    <message>
        <source>Waiting for the proxy</source>
        <translation>프록시 대기 중</translation>
    </message>
    <message>
        <source>The site is sending very slowly</source>
        <translation>사이트가 매우 느리게 보내고 있습니다</translation>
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
        <translation>길이</translation>
    </message>
    <message>
        <source>All</source>
        <translation>전체</translation>
    </message>
    <message>
        <source>Under 4 minutes</source>
        <translation>4분 미만</translation>
    </message>
    <message>
        <source>4 - 20 minutes</source>
        <translation>4~20분</translation>
    </message>
    <message>
        <source>Over 20 minutes</source>
        <translation>20분 초과</translation>
    </message>
    <message>
        <source>Upload Date</source>
        <translation>업로드 날짜</translation>
    </message>
    <message>
        <source>This week</source>
        <translation>이번 주</translation>
    </message>
    <message>
        <source>This month</source>
        <translation>이번 달</translation>
    </message>
    <message>
        <source>This year</source>
        <translation>올해</translation>
    </message>
</context>
<context>
    <name>ForgetpwdWindow</name>
    <message>
        <source>Parse Window</source>
        <translation>URL 분석</translation>
    </message>
    <message>
        <source>Forget Password</source>
        <translation>비밀번호 찾기</translation>
    </message>
    <message>
        <source>Don&apos;t worry. We will send an email to help you reset your password.</source>
        <translation>걱정하지 마세요. 비밀번호를 재설정할 수 있는 이메일을 보내 드립니다.</translation>
    </message>
    <message>
        <source> Please enter your registered Email</source>
        <translation> 가입한 이메일을 입력하세요</translation>
    </message>
    <message>
        <source>Send Email</source>
        <translation>이메일 보내기</translation>
    </message>
    <message>
        <source> Return to Login</source>
        <translation> 로그인으로 돌아가기</translation>
    </message>
    <message>
        <source>Please check your inbox/spam to reset password.</source>
        <translation>받은편지함이나 스팸함을 확인해 비밀번호를 재설정하세요.</translation>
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
        <translation>전체 화면 모드입니다. ESC 키를 누르면 종료됩니다.</translation>
    </message>
</context>
<context>
    <name>GeneralSetting</name>
    <message>
        <source>%1 MB of cache cleaned.</source>
        <translation>캐시 %1MB를 정리했습니다.</translation>
    </message>
    <message>
        <source>Select Save Location</source>
        <translation>저장 위치 선택</translation>
    </message>
    <message>
        <source>This folder cannot be written to. Please choose another one.</source>
        <translation>이 폴더에는 쓸 수 없습니다. 다른 폴더를 선택하세요.</translation>
    </message>
    <message>
        <source>The start with the desktop session could not be changed.</source>
        <translation>로그인 시 자동 시작 설정을 변경할 수 없습니다.</translation>
    </message>
    <message>
        <source>%1 MB of cache cleaned. Site sign-ins were cleared too.</source>
        <translation>캐시 %1MB를 정리했습니다. 사이트 로그인도 삭제되었습니다.</translation>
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
        <translation>팁 1. &quot;MP4&quot; 또는 &quot;MP3&quot; 버튼을 클릭하면 설정에 따라 바로 다운로드됩니다.</translation>
    </message>
    <message>
        <source>How to download</source>
        <translation>다운로드 방법</translation>
    </message>
    <message>
        <source>How to Download?</source>
        <translation>다운로드 방법</translation>
    </message>
    <message>
        <source>Type songs, artists, albums, or lyrics. Then, click on the Search button.</source>
        <translation>노래, 아티스트, 앨범 또는 가사를 입력한 다음 검색 버튼을 클릭하세요.</translation>
    </message>
    <message>
        <source>Got it!</source>
        <translation>알겠습니다!</translation>
    </message>
    <message>
        <source>Tip 1. Click &quot;MP3&quot; or &quot;MP4&quot; button to download directly according to your Settings.</source>
        <translation>팁 1. &quot;MP3&quot; 또는 &quot;MP4&quot; 버튼을 클릭하면 설정에 따라 바로 다운로드됩니다.</translation>
    </message>
    <message>
        <source>Tip 2. Click &quot;Download&quot; button to select formats and quality, and download.</source>
        <translation>팁 2. &quot;다운로드&quot; 버튼을 클릭해 형식과 품질을 선택하고 다운로드하세요.</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Have question? Go to &lt;span style=&quot;text-decoration: underline;&quot;&gt;Help Center&lt;/span&gt; &amp;gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;궁금한 점이 있나요? &lt;span style=&quot;text-decoration: underline;&quot;&gt;고객센터&lt;/span&gt;로 이동 &amp;gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Search by username, hashtag, or any term related to the topic you are interested in.</source>
        <translation>사용자 이름, 해시태그 또는 관심 있는 주제의 단어로 검색하세요.</translation>
    </message>
    <message>
        <source>Search by keywords or paste URLs. Then, click on the Search button.</source>
        <translation>키워드를 입력하거나 URL을 붙여넣은 다음 검색 버튼을 클릭하세요.</translation>
    </message>
</context>
<context>
    <name>HowToDownloadForSearch</name>
    <message>
        <source>OK, I see.</source>
        <translation>확인했습니다</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>최고</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;font-size:16px;&quot;&gt;Click &quot;%3&lt;span style=&quot;font-size:16px;&quot;&gt;&quot; to download with just one-click. Your current format and quality are %1 and %2.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;font-size:16px;&quot;&gt;&quot;%3&lt;span style=&quot;font-size:16px;&quot;&gt;&quot;을(를) 클릭하면 원클릭으로 다운로드됩니다. 현재 형식은 %1, 품질은 %2입니다.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>HowToDownloadForSites10</name>
    <message>
        <source>How to download from sites</source>
        <translation>사이트에서 다운로드하는 방법</translation>
    </message>
    <message>
        <source>Got it!</source>
        <translation>알겠습니다!</translation>
    </message>
    <message>
        <source>How to Download from Supported Sites?</source>
        <translation>지원 사이트에서 다운로드하는 방법</translation>
    </message>
    <message>
        <source>Go to the site you&apos;re interested in.</source>
        <translation>관심 있는 사이트로 이동하세요.</translation>
    </message>
    <message>
        <source>Play the video or audio you want to download.</source>
        <translation>다운로드할 동영상이나 오디오를 재생하세요.</translation>
    </message>
    <message>
        <source>Click on the download button and then select format and quality.</source>
        <translation>다운로드 버튼을 클릭한 다음 형식과 품질을 선택하세요.</translation>
    </message>
</context>
<context>
    <name>LanguageTable</name>
    <message>
        <source>None</source>
        <translation>없음</translation>
    </message>
    <message>
        <source>English</source>
        <translation>영어</translation>
    </message>
    <message>
        <source>Abkhazian</source>
        <translation>압카즈어</translation>
    </message>
    <message>
        <source>Afar</source>
        <translation>아파르어</translation>
    </message>
    <message>
        <source>Afrikaans</source>
        <translation>아프리칸스어</translation>
    </message>
    <message>
        <source>Akan</source>
        <translation>아칸어</translation>
    </message>
    <message>
        <source>Albanian</source>
        <translation>알바니아어</translation>
    </message>
    <message>
        <source>Amharic</source>
        <translation>암하라어</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>아랍어</translation>
    </message>
    <message>
        <source>Aragonese</source>
        <translation>아라곤어</translation>
    </message>
    <message>
        <source>Armenian</source>
        <translation>아르메니아어</translation>
    </message>
    <message>
        <source>Assamese</source>
        <translation>아삼어</translation>
    </message>
    <message>
        <source>Avaric</source>
        <translation>아바릭어</translation>
    </message>
    <message>
        <source>Avestan</source>
        <translation>아베스타어</translation>
    </message>
    <message>
        <source>Aymara</source>
        <translation>아이마라어</translation>
    </message>
    <message>
        <source>Azerbaijani</source>
        <translation>아제르바이잔어</translation>
    </message>
    <message>
        <source>Bambara</source>
        <translation>밤바라어</translation>
    </message>
    <message>
        <source>Bashkir</source>
        <translation>바슈키르어</translation>
    </message>
    <message>
        <source>Basque</source>
        <translation>바스크어</translation>
    </message>
    <message>
        <source>Belarusian</source>
        <translation>벨라루스어</translation>
    </message>
    <message>
        <source>Bengali</source>
        <translation>벵골어</translation>
    </message>
    <message>
        <source>Bihari languages</source>
        <translation>비하르어</translation>
    </message>
    <message>
        <source>Bislama</source>
        <translation>비슬라마어</translation>
    </message>
    <message>
        <source>Bosnian</source>
        <translation>보스니아어</translation>
    </message>
    <message>
        <source>Breton</source>
        <translation>브르타뉴어</translation>
    </message>
    <message>
        <source>Bulgarian</source>
        <translation>불가리아어</translation>
    </message>
    <message>
        <source>Burmese</source>
        <translation>버마어</translation>
    </message>
    <message>
        <source>Catalan, Valencian</source>
        <translation>카탈로니아어</translation>
    </message>
    <message>
        <source>Chamorro</source>
        <translation>차모로어</translation>
    </message>
    <message>
        <source>Chechen</source>
        <translation>체첸어</translation>
    </message>
    <message>
        <source>Chichewa, Chewa, Nyanja</source>
        <translation>냔자어</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>중국어</translation>
    </message>
    <message>
        <source>Chuvash</source>
        <translation>추바시어</translation>
    </message>
    <message>
        <source>Cornish</source>
        <translation>콘월어</translation>
    </message>
    <message>
        <source>Corsican</source>
        <translation>코르시카어</translation>
    </message>
    <message>
        <source>Cree</source>
        <translation>크리어</translation>
    </message>
    <message>
        <source>Croatian</source>
        <translation>크로아티아어</translation>
    </message>
    <message>
        <source>Czech</source>
        <translation>체코어</translation>
    </message>
    <message>
        <source>Danish</source>
        <translation>덴마크어</translation>
    </message>
    <message>
        <source>Divehi, Dhivehi, Maldivian</source>
        <translation>디베히어</translation>
    </message>
    <message>
        <source>Dutch, Flemish</source>
        <translation>네덜란드어</translation>
    </message>
    <message>
        <source>Dzongkha</source>
        <translation>종카어</translation>
    </message>
    <message>
        <source>Esperanto</source>
        <translation>에스페란토어</translation>
    </message>
    <message>
        <source>Estonian</source>
        <translation>에스토니아어</translation>
    </message>
    <message>
        <source>Ewe</source>
        <translation>에웨어</translation>
    </message>
    <message>
        <source>Faroese</source>
        <translation>페로어</translation>
    </message>
    <message>
        <source>Fijian</source>
        <translation>피지어</translation>
    </message>
    <message>
        <source>Finnish</source>
        <translation>핀란드어</translation>
    </message>
    <message>
        <source>French</source>
        <translation>프랑스어</translation>
    </message>
    <message>
        <source>Western Frisian</source>
        <translation>서부 프리지아어</translation>
    </message>
    <message>
        <source>Fulah</source>
        <translation>풀라어</translation>
    </message>
    <message>
        <source>Gaelic, Scottish Gaelic</source>
        <translation>스코틀랜드 게일어</translation>
    </message>
    <message>
        <source>Galician</source>
        <translation>갈리시아어</translation>
    </message>
    <message>
        <source>Georgian</source>
        <translation>조지아어</translation>
    </message>
    <message>
        <source>German</source>
        <translation>독일어</translation>
    </message>
    <message>
        <source>Greek, Modern</source>
        <translation>그리스어</translation>
    </message>
    <message>
        <source>Guarani</source>
        <translation>과라니어</translation>
    </message>
    <message>
        <source>Gujarati</source>
        <translation>구자라트어</translation>
    </message>
    <message>
        <source>Haitian, Haitian Creole</source>
        <translation>아이티어</translation>
    </message>
    <message>
        <source>Hausa</source>
        <translation>하우사어</translation>
    </message>
    <message>
        <source>Hebrew</source>
        <translation>히브리어</translation>
    </message>
    <message>
        <source>Herero</source>
        <translation>헤레로어</translation>
    </message>
    <message>
        <source>Hindi</source>
        <translation>힌디어</translation>
    </message>
    <message>
        <source>Hiri Motu</source>
        <translation>히리 모투어</translation>
    </message>
    <message>
        <source>Hungarian</source>
        <translation>헝가리어</translation>
    </message>
    <message>
        <source>Indonesian</source>
        <translation>인도네시아어</translation>
    </message>
    <message>
        <source>Interlingua</source>
        <translation>인터링구아</translation>
    </message>
    <message>
        <source>Interlingue, Occidental</source>
        <translation>인테르링구에</translation>
    </message>
    <message>
        <source>Irish</source>
        <translation>아일랜드어</translation>
    </message>
    <message>
        <source>Igbo</source>
        <translation>이그보어</translation>
    </message>
    <message>
        <source>Inupiaq</source>
        <translation>이누피아크어</translation>
    </message>
    <message>
        <source>Ido</source>
        <translation>이도어</translation>
    </message>
    <message>
        <source>Icelandic</source>
        <translation>아이슬란드어</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>이탈리아어</translation>
    </message>
    <message>
        <source>Inuktitut</source>
        <translation>이눅티투트어</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>일본어</translation>
    </message>
    <message>
        <source>Javanese</source>
        <translation>자바어</translation>
    </message>
    <message>
        <source>Kalaallisut, Greenlandic</source>
        <translation>그린란드어</translation>
    </message>
    <message>
        <source>Kannada</source>
        <translation>칸나다어</translation>
    </message>
    <message>
        <source>Kanuri</source>
        <translation>칸누리어</translation>
    </message>
    <message>
        <source>Kashmiri</source>
        <translation>카슈미르어</translation>
    </message>
    <message>
        <source>Kazakh</source>
        <translation>카자흐어</translation>
    </message>
    <message>
        <source>Central Khmer</source>
        <translation>크메르어</translation>
    </message>
    <message>
        <source>Kikuyu, Gikuyu</source>
        <translation>키쿠유어</translation>
    </message>
    <message>
        <source>Kinyarwanda</source>
        <translation>르완다어</translation>
    </message>
    <message>
        <source>Kirghiz, Kyrgyz</source>
        <translation>키르기스어</translation>
    </message>
    <message>
        <source>Komi</source>
        <translation>코미어</translation>
    </message>
    <message>
        <source>Kongo</source>
        <translation>콩고어</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>한국어</translation>
    </message>
    <message>
        <source>Kurdish</source>
        <translation>쿠르드어</translation>
    </message>
    <message>
        <source>Kuanyama, Kwanyama</source>
        <translation>쿠안야마어</translation>
    </message>
    <message>
        <source>Latin</source>
        <translation>라틴어</translation>
    </message>
    <message>
        <source>Luxembourgish, Letzeburgesch</source>
        <translation>룩셈부르크어</translation>
    </message>
    <message>
        <source>Ganda</source>
        <translation>간다어</translation>
    </message>
    <message>
        <source>Limburgan, Limburger, Limburgish</source>
        <translation>림버거어</translation>
    </message>
    <message>
        <source>Lingala</source>
        <translation>링갈라어</translation>
    </message>
    <message>
        <source>Lao</source>
        <translation>라오어</translation>
    </message>
    <message>
        <source>Lithuanian</source>
        <translation>리투아니아어</translation>
    </message>
    <message>
        <source>Luba-Katanga</source>
        <translation>루바-카탄가어</translation>
    </message>
    <message>
        <source>Latvian</source>
        <translation>라트비아어</translation>
    </message>
    <message>
        <source>Manx</source>
        <translation>맹크스어</translation>
    </message>
    <message>
        <source>Macedonian</source>
        <translation>마케도니아어</translation>
    </message>
    <message>
        <source>Malagasy</source>
        <translation>말라가시어</translation>
    </message>
    <message>
        <source>Malay</source>
        <translation>말레이어</translation>
    </message>
    <message>
        <source>Malayalam</source>
        <translation>말라얄람어</translation>
    </message>
    <message>
        <source>Maltese</source>
        <translation>몰타어</translation>
    </message>
    <message>
        <source>Maori</source>
        <translation>마오리어</translation>
    </message>
    <message>
        <source>Marathi</source>
        <translation>마라티어</translation>
    </message>
    <message>
        <source>Marshallese</source>
        <translation>마셜어</translation>
    </message>
    <message>
        <source>Mongolian</source>
        <translation>몽골어</translation>
    </message>
    <message>
        <source>Nauru</source>
        <translation>나우루어</translation>
    </message>
    <message>
        <source>Navajo, Navaho</source>
        <translation>나바호어</translation>
    </message>
    <message>
        <source>North Ndebele</source>
        <translation>북부 은데벨레어</translation>
    </message>
    <message>
        <source>Nepali</source>
        <translation>네팔어</translation>
    </message>
    <message>
        <source>Ndonga</source>
        <translation>느동가어</translation>
    </message>
    <message>
        <source>Norwegian Bokmal</source>
        <translation>노르웨이어(보크말)</translation>
    </message>
    <message>
        <source>Norwegian Nynorsk</source>
        <translation>노르웨이어(니노르스크)</translation>
    </message>
    <message>
        <source>Norwegian</source>
        <translation>노르웨이어</translation>
    </message>
    <message>
        <source>Sichuan Yi, Nuosu</source>
        <translation>쓰촨 이어</translation>
    </message>
    <message>
        <source>South Ndebele</source>
        <translation>남부 은데벨레어</translation>
    </message>
    <message>
        <source>Occitan</source>
        <translation>오크어</translation>
    </message>
    <message>
        <source>Ojibwa</source>
        <translation>오지브와어</translation>
    </message>
    <message>
        <source>Old Church Slavonic</source>
        <translation>교회 슬라브어</translation>
    </message>
    <message>
        <source>Oromo</source>
        <translation>오로모어</translation>
    </message>
    <message>
        <source>Oriya</source>
        <translation>오리야어</translation>
    </message>
    <message>
        <source>Ossetian, Ossetic</source>
        <translation>오세트어</translation>
    </message>
    <message>
        <source>Punjabi, Panjabi</source>
        <translation>펀잡어</translation>
    </message>
    <message>
        <source>Pali</source>
        <translation>팔리어</translation>
    </message>
    <message>
        <source>Persian</source>
        <translation>페르시아어</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>폴란드어</translation>
    </message>
    <message>
        <source>Pashto, Pushto</source>
        <translation>파슈토어</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>포르투갈어</translation>
    </message>
    <message>
        <source>Quechua</source>
        <translation>케추아어</translation>
    </message>
    <message>
        <source>Romansh</source>
        <translation>로만시어</translation>
    </message>
    <message>
        <source>Rundi</source>
        <translation>룬디어</translation>
    </message>
    <message>
        <source>Romanian, Moldavian, Moldovan</source>
        <translation>루마니아어</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>러시아어</translation>
    </message>
    <message>
        <source>Sanskrit</source>
        <translation>산스크리트어</translation>
    </message>
    <message>
        <source>Sardinian</source>
        <translation>사르디니아어</translation>
    </message>
    <message>
        <source>Sindhi</source>
        <translation>신디어</translation>
    </message>
    <message>
        <source>Northern Sami</source>
        <translation>북부 사미어</translation>
    </message>
    <message>
        <source>Samoan</source>
        <translation>사모아어</translation>
    </message>
    <message>
        <source>Sango</source>
        <translation>산고어</translation>
    </message>
    <message>
        <source>Serbian</source>
        <translation>세르비아어</translation>
    </message>
    <message>
        <source>Shona</source>
        <translation>쇼나어</translation>
    </message>
    <message>
        <source>Sinhala, Sinhalese</source>
        <translation>싱할라어</translation>
    </message>
    <message>
        <source>Slovak</source>
        <translation>슬로바키아어</translation>
    </message>
    <message>
        <source>Slovenian</source>
        <translation>슬로베니아어</translation>
    </message>
    <message>
        <source>Somali</source>
        <translation>소말리아어</translation>
    </message>
    <message>
        <source>Southern Sotho</source>
        <translation>남부 소토어</translation>
    </message>
    <message>
        <source>Spanish, Castilian</source>
        <translation>스페인어</translation>
    </message>
    <message>
        <source>Sundanese</source>
        <translation>순다어</translation>
    </message>
    <message>
        <source>Swahili</source>
        <translation>스와힐리어</translation>
    </message>
    <message>
        <source>Swati</source>
        <translation>시스와티어</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>스웨덴어</translation>
    </message>
    <message>
        <source>Tamil</source>
        <translation>타밀어</translation>
    </message>
    <message>
        <source>Telugu</source>
        <translation>텔루구어</translation>
    </message>
    <message>
        <source>Tajik</source>
        <translation>타지크어</translation>
    </message>
    <message>
        <source>Thai</source>
        <translation>태국어</translation>
    </message>
    <message>
        <source>Tigrinya</source>
        <translation>티그리냐어</translation>
    </message>
    <message>
        <source>Tibetan</source>
        <translation>티베트어</translation>
    </message>
    <message>
        <source>Turkmen</source>
        <translation>투르크멘어</translation>
    </message>
    <message>
        <source>Tagalog</source>
        <translation>타갈로그어</translation>
    </message>
    <message>
        <source>Tswana</source>
        <translation>츠와나어</translation>
    </message>
    <message>
        <source>Tonga (Tonga Islands)</source>
        <translation>통가어</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>터키어</translation>
    </message>
    <message>
        <source>Tsonga</source>
        <translation>총가어</translation>
    </message>
    <message>
        <source>Tatar</source>
        <translation>타타르어</translation>
    </message>
    <message>
        <source>Twi</source>
        <translation>트위어</translation>
    </message>
    <message>
        <source>Tahitian</source>
        <translation>타히티어</translation>
    </message>
    <message>
        <source>Uighur, Uyghur</source>
        <translation>위구르어</translation>
    </message>
    <message>
        <source>Ukrainian</source>
        <translation>우크라이나어</translation>
    </message>
    <message>
        <source>Urdu</source>
        <translation>우르두어</translation>
    </message>
    <message>
        <source>Uzbek</source>
        <translation>우즈베크어</translation>
    </message>
    <message>
        <source>Venda</source>
        <translation>벤다어</translation>
    </message>
    <message>
        <source>Vietnamese</source>
        <translation>베트남어</translation>
    </message>
    <message>
        <source>Volapuk</source>
        <translation>볼라퓌크어</translation>
    </message>
    <message>
        <source>Walloon</source>
        <translation>왈론어</translation>
    </message>
    <message>
        <source>Welsh</source>
        <translation>웨일스어</translation>
    </message>
    <message>
        <source>Wolof</source>
        <translation>월로프어</translation>
    </message>
    <message>
        <source>Xhosa</source>
        <translation>코사어</translation>
    </message>
    <message>
        <source>Yiddish</source>
        <translation>이디시어</translation>
    </message>
    <message>
        <source>Yoruba</source>
        <translation>요루바어</translation>
    </message>
    <message>
        <source>Zhuang, Chuang</source>
        <translation>주앙어</translation>
    </message>
    <message>
        <source>Zulu</source>
        <translation>줄루어</translation>
    </message>
    <message>
        <source>Original Audio</source>
        <translation>원본 오디오</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>스페인어</translation>
    </message>
</context>
<context>
    <name>LibraryItem</name>
    <message>
        <source>Error</source>
        <translation>오류</translation>
    </message>
    <message>
        <source>Error Code(%1): %2</source>
        <translation>오류 코드 (%1): %2</translation>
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
        <translation>모두 재생</translation>
    </message>
    <message>
        <source>Find local files</source>
        <translation>로컬 파일 찾기</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>This song is already in your playlist.</source>
        <translation>이 노래는 이미 재생목록에 있습니다.</translation>
    </message>
    <message>
        <source>We couldn&apos;t find a match for </source>
        <translation>일치하는 항목이 없습니다: </translation>
    </message>
    <message>
        <source>Do you really want to delete the list? Its files will be moved to the trash.</source>
        <translation>목록을 삭제하시겠습니까? 파일은 휴지통으로 이동됩니다.</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>모두 삭제</translation>
    </message>
    <message>
        <source>Open File Location</source>
        <translation>파일 위치 열기</translation>
    </message>
</context>
<context>
    <name>LoadingWd</name>
    <message>
        <source>Loading</source>
        <translation>불러오는 중</translation>
    </message>
</context>
<context>
    <name>LoginWindow</name>
    <message>
        <source>Login</source>
        <translation>로그인</translation>
    </message>
    <message>
        <source>Log in</source>
        <translation>로그인</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>비밀번호</translation>
    </message>
    <message>
        <source>Remember password</source>
        <translation>비밀번호 저장</translation>
    </message>
    <message>
        <source>Forgot password &gt;</source>
        <translation>비밀번호 찾기 &gt;</translation>
    </message>
    <message>
        <source>New here? Sign up  &gt;</source>
        <translation>처음이신가요? 가입하기 &gt;</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>이메일</translation>
    </message>
    <message>
        <source>Logged in successfully</source>
        <translation>로그인되었습니다</translation>
    </message>
    <message>
        <source>Failed to login.</source>
        <translation>로그인하지 못했습니다.</translation>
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
        <translation>홈</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>둘러보기</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>검색</translation>
    </message>
    <message>
        <source>Products</source>
        <translation>제품</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>다운로드 중</translation>
    </message>
    <message>
        <source>Erase Watermark</source>
        <translation>워터마크 제거</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>다운로드 완료</translation>
    </message>
    <message>
        <source>Go to the website that interests you.</source>
        <translation>관심 있는 웹사이트로 이동하세요.</translation>
    </message>
    <message>
        <source>Play the video or music you want to download.</source>
        <translation>다운로드할 동영상이나 음악을 재생하세요.</translation>
    </message>
    <message>
        <source>Play the video you want to download.</source>
        <translation>다운로드할 동영상을 재생하세요.</translation>
    </message>
    <message>
        <source>Play the music or video you want to download.</source>
        <translation>다운로드할 음악이나 동영상을 재생하세요.</translation>
    </message>
    <message>
        <source>Click Download and select the quality.</source>
        <translation>다운로드를 클릭하고 품질을 선택하세요.</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Have question? Go to &lt;span style=&quot;text-decoration: underline;&quot;&gt;Help Center&lt;/span&gt; &amp;gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;궁금한 점이 있나요? &lt;span style=&quot;text-decoration: underline;&quot;&gt;고객센터&lt;/span&gt;로 이동 &amp;gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>로그인</translation>
    </message>
</context>
<context>
    <name>MainTitleWd</name>
    <message>
        <source>Paste URL</source>
        <translation>URL 붙여넣기</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>최소화</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>최대화</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>이전 크기로</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>언어</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>Help Center</source>
        <translation>고객센터</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>업데이트 확인</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>%1 정보</translation>
    </message>
    <message>
        <source>About</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>Download engine %1</source>
        <translation>다운로드 엔진 %1</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>&lt;html&gt;&lt;p&gt;Download in progress.&lt;br/&gt;Are you sure you want to quit? Some files may fail to download or retrieve data.&lt;/p&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;p&gt;다운로드가 진행 중입니다.&lt;br/&gt;종료하시겠습니까? 일부 파일의 다운로드나 데이터 가져오기에 실패할 수 있습니다.&lt;/p&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>예</translation>
    </message>
    <message>
        <source>No</source>
        <translation>아니요</translation>
    </message>
    <message>
        <source>Quit Anyway</source>
        <translation>종료</translation>
    </message>
    <message>
        <source>Keep Open</source>
        <translation>열어 두기</translation>
    </message>
    <message>
        <source>Quit Now</source>
        <translation>지금 종료</translation>
    </message>
    <message numerus="yes">
        <source>Filing %n finished download(s) into the library before quitting…</source>
        <translation>
            <numerusform>종료하기 전에 완료된 다운로드 %n개를 라이브러리에 정리하는 중…</numerusform>
        </translation>
    </message>
    <message>
        <source>Saving the download list before quitting…</source>
        <translation>종료하기 전에 다운로드 목록을 저장하는 중…</translation>
    </message>
    <message>
        <source>Quit Now loses nothing: the next start finishes what is left.</source>
        <translation>&apos;지금 종료&apos;를 눌러도 잃는 것은 없습니다. 남은 작업은 다음 시작 때 마칩니다.</translation>
    </message>
    <message numerus="yes">
        <source>Another program is using Tunebrook&apos;s library file, so %n queued download(s) cannot be saved to it yet.
%1
Quitting now keeps them in a file beside it, and the next start saves them.</source>
        <translation>
            <numerusform>다른 프로그램이 Tunebrook의 라이브러리 파일을 사용 중이어서 대기 중인 다운로드 %n개를 아직 저장할 수 없습니다.
%1
지금 종료하면 그 옆의 파일에 보관되며, 다음 시작 시 저장됩니다.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n queued download(s) cannot be saved: %1.
%2
%3</source>
        <translation>
            <numerusform>대기 중인 다운로드 %n개를 저장할 수 없습니다: %1.
%2
%3</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Quitting now keeps them in a file beside it, and the next start that can write the library saves them.</source>
        <translation>
            <numerusform>지금 종료하면 옆의 파일에 보관되며, 라이브러리에 쓸 수 있는 다음 시작 때 저장됩니다.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Quitting now loses them.</source>
        <translation>
            <numerusform>지금 종료하면 사라집니다.</numerusform>
        </translation>
    </message>
    <message>
        <source>the disk of the data folder is full or cannot be written</source>
        <translation>데이터 폴더의 디스크가 가득 찼거나 쓸 수 없습니다</translation>
    </message>
    <message>
        <source>Tunebrook may not write to the library file or its folder</source>
        <translation>Tunebrook에 라이브러리 파일이나 그 폴더에 쓸 권한이 없습니다</translation>
    </message>
    <message>
        <source>the library file is damaged</source>
        <translation>라이브러리 파일이 손상되었습니다</translation>
    </message>
    <message>
        <source>the library file refused them (%1)</source>
        <translation>라이브러리 파일이 거부했습니다 (%1)</translation>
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
        <translation>변경</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>다시 시도</translation>
    </message>
</context>
<context>
    <name>MultiCefBrowser</name>
    <message>
        <source>Refresh</source>
        <translation>새로고침</translation>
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
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;다운로드 방법&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Click here to download music &amp; video</source>
        <translation>여기를 클릭해 음악과 동영상 다운로드</translation>
    </message>
    <message>
        <source>Fast Download button</source>
        <translation>빠른 다운로드 버튼</translation>
    </message>
    <message>
        <source>Nothing to parse. Please play videos or audio files first.</source>
        <translation>분석할 항목이 없습니다. 먼저 동영상이나 오디오를 재생하세요.</translation>
    </message>
    <message>
        <source>Authorize TikTok to unlock downloads of Favorites, Liked, and private videos.</source>
        <translation>TikTok을 인증하면 즐겨찾기, 좋아요 표시한 동영상, 비공개 동영상을 다운로드할 수 있습니다.</translation>
    </message>
    <message>
        <source>Authorize YouTube to unlock downloads of age-restricted videos, watch later, liked videos, and private content.</source>
        <translation>YouTube를 인증하면 연령 제한 동영상, 나중에 볼 동영상, 좋아요 표시한 동영상, 비공개 콘텐츠를 다운로드할 수 있습니다.</translation>
    </message>
    <message>
        <source>Log in</source>
        <translation>로그인</translation>
    </message>
    <message>
        <source>Certificate Not Trusted</source>
        <translation>신뢰할 수 없는 인증서</translation>
    </message>
    <message>
        <source>This site&apos;s certificate is not trusted, so the page was not opened.</source>
        <translation>이 사이트의 인증서를 신뢰할 수 없어 페이지를 열지 않았습니다.</translation>
    </message>
    <message>
        <source>Page Ended</source>
        <translation>페이지 종료됨</translation>
    </message>
    <message>
        <source>This page stopped working and was ended.</source>
        <translation>이 페이지가 작동을 멈춰 종료되었습니다.</translation>
    </message>
</context>
<context>
    <name>MusicHomePage</name>
    <message>
        <source>Home</source>
        <translation>홈</translation>
    </message>
    <message>
        <source>How to Download?</source>
        <translation>다운로드 방법</translation>
    </message>
    <message>
        <source>Search by keywords or paste URL here</source>
        <translation>키워드로 검색하거나 여기에 URL 붙여넣기</translation>
    </message>
    <message>
        <source>Popular Sites</source>
        <translation>인기 사이트</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;View All&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;모두 보기&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>View All</source>
        <translation>모두 보기</translation>
    </message>
    <message>
        <source>Get a quick start guide to Tunebrook</source>
        <translation>Tunebrook 빠른 시작 가이드 보기</translation>
    </message>
    <message>
        <source>Browse on YouTube</source>
        <translation>YouTube에서 둘러보기</translation>
    </message>
    <message>
        <source>Get a quick start guide</source>
        <translation>빠른 시작 가이드 보기</translation>
    </message>
    <message>
        <source>The home page could not load</source>
        <translation>홈 페이지를 불러오지 못했습니다</translation>
    </message>
    <message>
        <source>The server answered with error %1.</source>
        <translation>서버가 오류 %1(으)로 응답했습니다.</translation>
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
        <translation>제목</translation>
    </message>
</context>
<context>
    <name>MusicHomeSitesBlockWd</name>
    <message>
        <source>Home</source>
        <translation>홈</translation>
    </message>
</context>
<context>
    <name>MusicMoreWd</name>
    <message>
        <source>Play Music</source>
        <translation>음악 재생</translation>
    </message>
    <message>
        <source>Add to Playlist</source>
        <translation>재생목록에 추가</translation>
    </message>
    <message>
        <source>Open file Location</source>
        <translation>파일 위치 열기</translation>
    </message>
    <message>
        <source>View source link</source>
        <translation>원본 링크 보기</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>일시정지</translation>
    </message>
</context>
<context>
    <name>MusicOperateWd</name>
    <message>
        <source>Pause</source>
        <translation>일시정지</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>재생</translation>
    </message>
    <message>
        <source>More operations</source>
        <translation>추가 작업</translation>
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
        <translation>네트워크 오류</translation>
    </message>
    <message>
        <source>Please check your network 
connection.</source>
        <translation>네트워크 연결을
확인하세요.</translation>
    </message>
    <message>
        <source> Retry</source>
        <translation> 다시 시도</translation>
    </message>
</context>
<context>
    <name>NetworkErrorCode</name>
    <message>
        <source>UNSUPPORTED PROTOCOL</source>
        <translation>지원하지 않는 프로토콜</translation>
    </message>
    <message>
        <source>FAILED INIT</source>
        <translation>초기화 실패</translation>
    </message>
    <message>
        <source>URL MALFORMAT</source>
        <translation>URL 형식이 잘못됨</translation>
    </message>
    <message>
        <source>NOT BUILT IN</source>
        <translation>포함되지 않은 기능</translation>
    </message>
    <message>
        <source>COULDNT RESOLVE PROXY</source>
        <translation>프록시를 확인할 수 없음</translation>
    </message>
    <message>
        <source>COULDNT RESOLVE HOST</source>
        <translation>호스트를 확인할 수 없음</translation>
    </message>
    <message>
        <source>COULDNT CONNECT</source>
        <translation>연결할 수 없음</translation>
    </message>
    <message>
        <source>WEIRD SERVER REPLY</source>
        <translation>서버 응답이 올바르지 않음</translation>
    </message>
    <message>
        <source>REMOTE ACCESS DENIED</source>
        <translation>원격 접근 거부됨</translation>
    </message>
    <message>
        <source>FTP ACCEPT FAILED</source>
        <translation>FTP 수락 실패</translation>
    </message>
    <message>
        <source>FTP WEIRD PASS REPLY</source>
        <translation>FTP PASS 응답이 올바르지 않음</translation>
    </message>
    <message>
        <source>FTP ACCEPT TIMEOUT</source>
        <translation>FTP 수락 시간 초과</translation>
    </message>
    <message>
        <source>FTP WEIRD PASV REPLY</source>
        <translation>FTP PASV 응답이 올바르지 않음</translation>
    </message>
    <message>
        <source>FTP WEIRD 227 FORMAT</source>
        <translation>FTP 227 형식이 올바르지 않음</translation>
    </message>
    <message>
        <source>FTP CANT GET HOST</source>
        <translation>FTP 호스트를 가져올 수 없음</translation>
    </message>
    <message>
        <source>HTTP2 PROBLEM</source>
        <translation>HTTP2 문제</translation>
    </message>
    <message>
        <source>FTP COULDNT SET TYPE</source>
        <translation>FTP 전송 형식을 설정할 수 없음</translation>
    </message>
    <message>
        <source>PARTIAL FILE</source>
        <translation>불완전한 파일</translation>
    </message>
    <message>
        <source>FTP COULDNT RETR FILE</source>
        <translation>FTP 파일을 가져올 수 없음</translation>
    </message>
    <message>
        <source>OBSOLETE20</source>
        <translation>사용 안 함20</translation>
    </message>
    <message>
        <source>QUOTE ERROR</source>
        <translation>QUOTE 명령 오류</translation>
    </message>
    <message>
        <source>HTTP RETURNED ERROR</source>
        <translation>HTTP 오류 반환</translation>
    </message>
    <message>
        <source>WRITE ERROR</source>
        <translation>쓰기 오류</translation>
    </message>
    <message>
        <source>OBSOLETE24</source>
        <translation>사용 안 함24</translation>
    </message>
    <message>
        <source>UPLOAD FAILED</source>
        <translation>업로드 실패</translation>
    </message>
    <message>
        <source>READ ERROR</source>
        <translation>읽기 오류</translation>
    </message>
    <message>
        <source>OUT OF MEMORY</source>
        <translation>메모리 부족</translation>
    </message>
    <message>
        <source>OPERATION TIMEDOUT</source>
        <translation>작업 시간 초과</translation>
    </message>
    <message>
        <source>OBSOLETE29</source>
        <translation>사용 안 함29</translation>
    </message>
    <message>
        <source>FTP PORT FAILED</source>
        <translation>FTP PORT 실패</translation>
    </message>
    <message>
        <source>FTP COULDNT USE REST</source>
        <translation>FTP REST를 사용할 수 없음</translation>
    </message>
    <message>
        <source>OBSOLETE32</source>
        <translation>사용 안 함32</translation>
    </message>
    <message>
        <source>RANGE ERROR</source>
        <translation>범위 오류</translation>
    </message>
    <message>
        <source>HTTP POST ERROR</source>
        <translation>HTTP POST 오류</translation>
    </message>
    <message>
        <source>SSL CONNECT ERROR</source>
        <translation>SSL 연결 오류</translation>
    </message>
    <message>
        <source>BAD DOWNLOAD RESUME</source>
        <translation>다운로드를 재개할 수 없음</translation>
    </message>
    <message>
        <source>FILE COULDNT READ FILE</source>
        <translation>파일을 읽을 수 없음</translation>
    </message>
    <message>
        <source>LDAP CANNOT BIND</source>
        <translation>LDAP에 바인딩할 수 없음</translation>
    </message>
    <message>
        <source>LDAP SEARCH FAILED</source>
        <translation>LDAP 검색 실패</translation>
    </message>
    <message>
        <source>OBSOLETE40</source>
        <translation>사용 안 함40</translation>
    </message>
    <message>
        <source>FUNCTION NOT FOUND</source>
        <translation>함수를 찾을 수 없음</translation>
    </message>
    <message>
        <source>ABORTED BY CALLBACK</source>
        <translation>콜백에 의해 중단됨</translation>
    </message>
    <message>
        <source>BAD FUNCTION ARGUMENT</source>
        <translation>함수 인수가 잘못됨</translation>
    </message>
    <message>
        <source>OBSOLETE44</source>
        <translation>사용 안 함44</translation>
    </message>
    <message>
        <source>INTERFACE FAILED</source>
        <translation>인터페이스 오류</translation>
    </message>
    <message>
        <source>OBSOLETE46</source>
        <translation>사용 안 함46</translation>
    </message>
    <message>
        <source>TOO MANY REDIRECTS</source>
        <translation>리디렉션이 너무 많음</translation>
    </message>
    <message>
        <source>UNKNOWN OPTION</source>
        <translation>알 수 없는 옵션</translation>
    </message>
    <message>
        <source>TELNET OPTION SYNTAX</source>
        <translation>TELNET 옵션 구문 오류</translation>
    </message>
    <message>
        <source>OBSOLETE50</source>
        <translation>사용 안 함50</translation>
    </message>
    <message>
        <source>OBSOLETE51</source>
        <translation>사용 안 함51</translation>
    </message>
    <message>
        <source>GOT NOTHING</source>
        <translation>응답 없음</translation>
    </message>
    <message>
        <source>SSL ENGINE NOTFOUND</source>
        <translation>SSL 엔진을 찾을 수 없음</translation>
    </message>
    <message>
        <source>SSL ENGINE SETFAILED</source>
        <translation>SSL 엔진을 설정할 수 없음</translation>
    </message>
    <message>
        <source>SEND ERROR</source>
        <translation>전송 오류</translation>
    </message>
    <message>
        <source>RECV ERROR</source>
        <translation>수신 오류</translation>
    </message>
    <message>
        <source>OBSOLETE57</source>
        <translation>사용 안 함57</translation>
    </message>
    <message>
        <source>SSL CERTPROBLEM</source>
        <translation>SSL 인증서 문제</translation>
    </message>
    <message>
        <source>SSL CIPHER</source>
        <translation>SSL 암호 오류</translation>
    </message>
    <message>
        <source>PEER FAILED VERIFICATION</source>
        <translation>상대방 확인 실패</translation>
    </message>
    <message>
        <source>BAD CONTENT ENCODING</source>
        <translation>콘텐츠 인코딩이 잘못됨</translation>
    </message>
    <message>
        <source>LDAP INVALID URL</source>
        <translation>LDAP URL이 잘못됨</translation>
    </message>
    <message>
        <source>FILESIZE EXCEEDED</source>
        <translation>파일 크기 한도 초과</translation>
    </message>
    <message>
        <source>USE SSL FAILED</source>
        <translation>SSL을 사용할 수 없음</translation>
    </message>
    <message>
        <source>SEND FAIL REWIND</source>
        <translation>전송 데이터를 되감을 수 없음</translation>
    </message>
    <message>
        <source>SSL ENGINE INITFAILED</source>
        <translation>SSL 엔진 초기화 실패</translation>
    </message>
    <message>
        <source>LOGIN DENIED</source>
        <translation>로그인 거부됨</translation>
    </message>
    <message>
        <source>TFTP NOTFOUND</source>
        <translation>TFTP: 파일을 찾을 수 없음</translation>
    </message>
    <message>
        <source>TFTP PERM</source>
        <translation>TFTP: 권한 없음</translation>
    </message>
    <message>
        <source>REMOTE DISK FULL</source>
        <translation>원격 디스크 공간 부족</translation>
    </message>
    <message>
        <source>TFTP ILLEGAL</source>
        <translation>TFTP: 잘못된 작업</translation>
    </message>
    <message>
        <source>TFTP UNKNOWNID</source>
        <translation>TFTP: 알 수 없는 전송 ID</translation>
    </message>
    <message>
        <source>REMOTE FILE EXISTS</source>
        <translation>원격 파일이 이미 있음</translation>
    </message>
    <message>
        <source>TFTP NOSUCHUSER</source>
        <translation>TFTP: 사용자가 없음</translation>
    </message>
    <message>
        <source>CONV FAILED</source>
        <translation>변환 실패</translation>
    </message>
    <message>
        <source>CONV REQD</source>
        <translation>변환 필요</translation>
    </message>
    <message>
        <source>SSL CACERT BADFILE</source>
        <translation>SSL CA 인증서 파일이 잘못됨</translation>
    </message>
    <message>
        <source>REMOTE FILE NOT FOUND</source>
        <translation>원격 파일을 찾을 수 없음</translation>
    </message>
    <message>
        <source>SSH ERROR</source>
        <translation>SSH 오류</translation>
    </message>
    <message>
        <source>SSL SHUTDOWN FAILED</source>
        <translation>SSL 종료 실패</translation>
    </message>
    <message>
        <source>SOCKET NOT READY</source>
        <translation>소켓이 준비되지 않음</translation>
    </message>
    <message>
        <source>SSL CRL BADFILE</source>
        <translation>SSL CRL 파일이 잘못됨</translation>
    </message>
    <message>
        <source>SSL ISSUER ERROR</source>
        <translation>SSL 발급자 오류</translation>
    </message>
    <message>
        <source>FTP PRET FAILED</source>
        <translation>FTP PRET 실패</translation>
    </message>
    <message>
        <source>RTSP CSEQ ERROR</source>
        <translation>RTSP CSEQ 오류</translation>
    </message>
    <message>
        <source>RTSP SESSION ERROR</source>
        <translation>RTSP 세션 오류</translation>
    </message>
    <message>
        <source>FTP BAD FILE LIST</source>
        <translation>FTP 파일 목록이 잘못됨</translation>
    </message>
    <message>
        <source>CHUNK FAILED</source>
        <translation>청크 처리 실패</translation>
    </message>
    <message>
        <source>NO CONNECTION AVAILABLE</source>
        <translation>사용 가능한 연결 없음</translation>
    </message>
    <message>
        <source>SSL PINNED PUBKEY NOT MATCH</source>
        <translation>고정된 SSL 공개 키가 일치하지 않음</translation>
    </message>
    <message>
        <source>SSL INVALIDCERTSTATUS</source>
        <translation>SSL 인증서 상태가 잘못됨</translation>
    </message>
    <message>
        <source>HTTP2 STREAM ERROY</source>
        <translation>HTTP2 스트림 오류</translation>
    </message>
    <message>
        <source>RECURSIVE API CALL</source>
        <translation>재귀 API 호출</translation>
    </message>
    <message>
        <source>AUTH ERROR</source>
        <translation>인증 오류</translation>
    </message>
    <message>
        <source>HTTP3 PROBLEM</source>
        <translation>HTTP3 문제</translation>
    </message>
    <message>
        <source>QUIC CONNECT ERROR</source>
        <translation>QUIC 연결 오류</translation>
    </message>
    <message>
        <source>OPEN FILE ERROR</source>
        <translation>파일 열기 오류</translation>
    </message>
    <message>
        <source>INTENEL ERROR</source>
        <translation>내부 오류</translation>
    </message>
    <message>
        <source>DOWNLOAD ERROR</source>
        <translation>다운로드 오류</translation>
    </message>
    <message>
        <source>PARSE URL ERROR</source>
        <translation>URL 분석 오류</translation>
    </message>
    <message>
        <source>HTTP INVALID REQUEST</source>
        <translation>HTTP: 잘못된 요청</translation>
    </message>
    <message>
        <source>HTTP UNAUTHORIZED</source>
        <translation>HTTP: 인증되지 않음</translation>
    </message>
    <message>
        <source>HTTP ACCESS FORBIDDEN</source>
        <translation>HTTP: 접근 금지</translation>
    </message>
    <message>
        <source>HTTP FILE NOT FOUND</source>
        <translation>HTTP: 파일을 찾을 수 없음</translation>
    </message>
    <message>
        <source>HTTP RESOURCE FORBIDDEN</source>
        <translation>HTTP: 리소스 접근 금지</translation>
    </message>
    <message>
        <source>HTTP UNACCEPTABLE</source>
        <translation>HTTP: 허용되지 않음</translation>
    </message>
    <message>
        <source>HTTP PROXY AUTHENTICATION REQUIRED</source>
        <translation>HTTP: 프록시 인증 필요</translation>
    </message>
    <message>
        <source>HTTP NEVER AVAILABLE</source>
        <translation>HTTP: 더 이상 사용할 수 없음</translation>
    </message>
    <message>
        <source>HTTP PREREQUISITE FAILURE</source>
        <translation>HTTP: 전제 조건 실패</translation>
    </message>
    <message>
        <source>HTTP REQUEST URI TOO LONG</source>
        <translation>HTTP: 요청 URI가 너무 김</translation>
    </message>
    <message>
        <source>HTTP INTERNAL SERVER ERROR</source>
        <translation>HTTP: 서버 내부 오류</translation>
    </message>
    <message>
        <source>HTTP SERVER DOES NOT SUPPORT THE REQUEST</source>
        <translation>HTTP: 서버가 요청을 지원하지 않음</translation>
    </message>
    <message>
        <source>HTTP GATEWAY ERROR</source>
        <translation>HTTP: 게이트웨이 오류</translation>
    </message>
    <message>
        <source>HTTP CANNOT GET SERVICE</source>
        <translation>HTTP: 서비스를 사용할 수 없음</translation>
    </message>
    <message>
        <source>UNKNOWN</source>
        <translation>알 수 없음</translation>
    </message>
    <message>
        <source>DISK FULL</source>
        <translation>디스크 가득 참</translation>
    </message>
    <message>
        <source>NOTHING TO PARSE</source>
        <translation>분석할 항목이 없습니다</translation>
    </message>
    <message>
        <source>NOT MEDIA</source>
        <translation>미디어가 아님</translation>
    </message>
    <message>
        <source>THE LIST HAS NO ENTRIES TO DOWNLOAD</source>
        <translation>목록에 다운로드할 항목이 없습니다</translation>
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
        <translation>아직 파일이 없습니다</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Please try to search keywords or paste URL from &lt;span style=&quot;text-decoration: underline; color:%1;&quot;&gt;Home&lt;/span&gt; to download files.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;키워드로 검색하거나 &lt;span style=&quot;text-decoration: underline; color:%1;&quot;&gt;홈&lt;/span&gt;에서 URL을 붙여넣어 파일을 다운로드하세요.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot;font-family: &apos;Poppins&apos;, &apos;Microsoft YaHei&apos;; font-size: 14px;&quot;&gt;If you can&apos;t find the downloaded file, you can check on &lt;span style=&quot;text-decoration: underline; color:%1; font-family: &apos;Poppins&apos;, &apos;Microsoft YaHei&apos;; font-size: 16px;&quot;&gt;Downloaded&lt;/span&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot;font-family: &apos;Poppins&apos;, &apos;Microsoft YaHei&apos;; font-size: 14px;&quot;&gt;다운로드한 파일을 찾을 수 없다면 &lt;span style=&quot;text-decoration: underline; color:%1; font-family: &apos;Poppins&apos;, &apos;Microsoft YaHei&apos;; font-size: 16px;&quot;&gt;다운로드 완료&lt;/span&gt;에서 확인할 수 있습니다.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>NoValidUrlDetected</name>
    <message>
        <source>Update</source>
        <translation>업데이트</translation>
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
        <translation>사이트의 응답이 너무 느립니다.</translation>
    </message>
    <message>
        <source>The site did not answer in time.</source>
        <translation>사이트가 제시간에 응답하지 않았습니다.</translation>
    </message>
    <message>
        <source>The server closed the connection</source>
        <translation>서버가 연결을 닫았습니다</translation>
    </message>
    <message>
        <source>The site is busy.</source>
        <translation>사이트가 혼잡합니다.</translation>
    </message>
    <message>
        <source>The site could not be reached.</source>
        <translation>사이트에 연결할 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>ParseWindow</name>
    <message>
        <source>Parse URL</source>
        <translation>URL 분석</translation>
    </message>
    <message>
        <source>Select Save Location</source>
        <translation>저장 위치 선택</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Please use a valid URL</source>
        <translation>올바른 URL을 입력하세요</translation>
    </message>
    <message>
        <source>Please do not download repeatedly</source>
        <translation>중복해서 다운로드하지 마세요</translation>
    </message>
</context>
<context>
    <name>PasteTips</name>
    <message>
        <source>Paste Tips</source>
        <translation>붙여넣기 도움말</translation>
    </message>
    <message>
        <source>Got it</source>
        <translation>알겠습니다</translation>
    </message>
    <message>
        <source>No valid URL detected. </source>
        <translation>올바른 URL이 없습니다.</translation>
    </message>
    <message>
        <source>Copy a music or video link, and click &quot;+&quot; to paste.</source>
        <translation>음악이나 동영상 링크를 복사한 다음 &quot;+&quot;를 클릭해 붙여넣으세요.</translation>
    </message>
</context>
<context>
    <name>PasteUrlDialog</name>
    <message>
        <source>Parse Window</source>
        <translation>URL 분석</translation>
    </message>
    <message>
        <source>Paste the URL to Download</source>
        <translation>다운로드할 URL 붙여넣기</translation>
    </message>
    <message>
        <source>Paste URLs one per line. And press Enter to add more URLs.</source>
        <translation>한 줄에 URL을 하나씩 붙여넣으세요. Enter 키를 누르면 URL을 더 추가할 수 있습니다.</translation>
    </message>
    <message>
        <source>Download as</source>
        <translation>다운로드 형식</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>형식</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>품질</translation>
    </message>
    <message>
        <source>Subtitles/Lyrics</source>
        <translation>자막/가사</translation>
    </message>
    <message>
        <source>Audio Track</source>
        <translation>오디오 트랙</translation>
    </message>
    <message>
        <source>File Location</source>
        <translation>저장 위치</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>변경</translation>
    </message>
    <message>
        <source>Auto-detect URL on clipboard  </source>
        <translation>클립보드의 URL 자동 감지  </translation>
    </message>
    <message>
        <source>Download</source>
        <translation>다운로드</translation>
    </message>
    <message>
        <source>Parse URL</source>
        <translation>URL 분석</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>최고</translation>
    </message>
    <message>
        <source>If the selected quality is unavailable, files will be saved in the most similar quality present.</source>
        <translation>선택한 품질이 없으면 가장 비슷한 품질로 저장됩니다.</translation>
    </message>
    <message>
        <source>No valid URL</source>
        <translation>올바른 URL 없음</translation>
    </message>
    <message>
        <source>Select Save Location</source>
        <translation>저장 위치 선택</translation>
    </message>
    <message>
        <source>The site is busy. The download will wait until it answers.</source>
        <translation>사이트가 혼잡합니다. 응답할 때까지 다운로드가 대기합니다.</translation>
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
        <translation>음악 없음</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>이전</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>다음</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>볼륨</translation>
    </message>
    <message>
        <source>Playlist</source>
        <translation>재생목록</translation>
    </message>
    <message>
        <source>M4A audio is not supported on %1</source>
        <translation>%1에서는 M4A 오디오를 지원하지 않습니다</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>일시정지</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>재생</translation>
    </message>
    <message>
        <source>Loop</source>
        <translation>전체 반복</translation>
    </message>
    <message>
        <source>Shuffle</source>
        <translation>셔플</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>한 곡 반복</translation>
    </message>
    <message>
        <source>Cannot play &quot;%1&quot;: %2</source>
        <translation>&quot;%1&quot;을(를) 재생할 수 없습니다: %2</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>파일이 없습니다</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>파일이 비어 있습니다</translation>
    </message>
    <message>
        <source>the file could not be decoded</source>
        <translation>파일을 디코딩할 수 없습니다</translation>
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
        <translation>재생 대기열</translation>
    </message>
    <message>
        <source>0 songs in the playlist</source>
        <translation>재생목록에 0곡</translation>
    </message>
    <message>
        <source>Empty the List</source>
        <translation>목록 비우기</translation>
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
        <translation>이 동영상은 재생목록의 일부입니다. 전체 재생목록을 표시할까요, 이 동영상만 표시할까요?</translation>
    </message>
    <message>
        <source>Download Playlist</source>
        <translation>재생목록 다운로드</translation>
    </message>
    <message>
        <source>Download Clip</source>
        <translation>이 동영상 다운로드</translation>
    </message>
    <message>
        <source>Some links are individual videos within a playlist. Would you like to download the whole playlist or only the clip?</source>
        <translation>일부 링크는 재생목록에 속한 동영상입니다. 전체 재생목록을 다운로드할까요, 해당 동영상만 다운로드할까요?</translation>
    </message>
</context>
<context>
    <name>PlaylistWd</name>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Empty the List</source>
        <translation>목록 비우기</translation>
    </message>
    <message>
        <source>Do you really want to empty the play queue?</source>
        <translation>재생 대기열을 비우시겠습니까?</translation>
    </message>
    <message>
        <source>Empty</source>
        <translation>비우기</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message numerus="yes">
        <source>%n songs in the playlist</source>
        <translation>
            <numerusform>재생목록에 %n곡</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ProgramEntry</name>
    <message>
        <source>Your library was damaged and could not be read, so Tunebrook started a new, empty one. The damaged file was kept as:
%1</source>
        <translation>라이브러리가 손상되어 읽을 수 없어서 Tunebrook이 비어 있는 새 라이브러리를 만들었습니다. 손상된 파일은 다음 이름으로 보관했습니다:
%1</translation>
    </message>
    <message>
        <source>Tunebrook cannot use your library (%1), so nothing will be saved until it is restarted. The file was left as it is.</source>
        <translation>Tunebrook에서 라이브러리를 사용할 수 없으므로(%1) 다시 시작할 때까지 아무것도 저장되지 않습니다. 파일은 그대로 두었습니다.</translation>
    </message>
    <message>
        <source>The disk of Tunebrook&apos;s data folder is full, so new downloads cannot be saved to your library. They are kept and saved as soon as space is freed; if Tunebrook is closed before that, they are lost.
Data folder: %1</source>
        <translation>Tunebrook 데이터 폴더가 있는 디스크가 가득 차서 새 다운로드를 라이브러리에 저장할 수 없습니다. 공간이 생기면 바로 저장되지만, 그 전에 Tunebrook을 닫으면 사라집니다.
데이터 폴더: %1</translation>
    </message>
    <message>
        <source>Tunebrook is still running or closing and does not respond, so it cannot be started again now. Wait a moment and try again; if this message returns, end the old Tunebrook process.</source>
        <translation>Tunebrook이 아직 실행 중이거나 종료 중이며 응답하지 않아 지금은 다시 시작할 수 없습니다. 잠시 후 다시 시도하세요. 이 메시지가 다시 나타나면 이전 Tunebrook 프로세스를 종료하세요.</translation>
    </message>
</context>
<context>
    <name>ProxyFailure</name>
    <message>
        <source>Proxy %1 refused the user name or password (%2)</source>
        <translation>프록시 %1이(가) 사용자 이름 또는 비밀번호를 거부했습니다 (%2)</translation>
    </message>
    <message>
        <source>Proxy %1 refused the connection (%2)</source>
        <translation>프록시 %1이(가) 연결을 거부했습니다 (%2)</translation>
    </message>
    <message>
        <source>Proxy %1 cannot be reached (%2)</source>
        <translation>프록시 %1에 연결할 수 없습니다 (%2)</translation>
    </message>
</context>
<context>
    <name>QCefDownloadItem</name>
    <message>
        <source>Save File</source>
        <translation>파일 저장</translation>
    </message>
    <message>
        <source>there is no room left on the disk</source>
        <translation>디스크 공간이 부족합니다</translation>
    </message>
    <message>
        <source>the file is too large for the disk</source>
        <translation>파일이 디스크에 비해 너무 큽니다</translation>
    </message>
    <message>
        <source>the folder cannot be written to</source>
        <translation>폴더에 쓸 수 없습니다</translation>
    </message>
    <message>
        <source>the file name is too long</source>
        <translation>파일 이름이 너무 깁니다</translation>
    </message>
    <message>
        <source>the file was blocked</source>
        <translation>파일이 차단되었습니다</translation>
    </message>
    <message>
        <source>the connection was lost</source>
        <translation>연결이 끊어졌습니다</translation>
    </message>
    <message>
        <source>the connection timed out</source>
        <translation>연결 시간이 초과되었습니다</translation>
    </message>
    <message>
        <source>the server cannot be reached</source>
        <translation>서버에 연결할 수 없습니다</translation>
    </message>
    <message>
        <source>the server refused it</source>
        <translation>서버가 거부했습니다</translation>
    </message>
    <message>
        <source>the server did not send it</source>
        <translation>서버가 파일을 보내지 않았습니다</translation>
    </message>
    <message>
        <source>the file could not be saved</source>
        <translation>파일을 저장할 수 없습니다</translation>
    </message>
    <message>
        <source>the download stopped</source>
        <translation>다운로드가 중지되었습니다</translation>
    </message>
</context>
<context>
    <name>QCefView</name>
    <message>
        <source>The page could not be loaded.</source>
        <translation>페이지를 불러올 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>clear now&gt;</source>
        <translation>지금 정리&gt;</translation>
    </message>
    <message>
        <source>of cache</source>
        <translation>캐시</translation>
    </message>
</context>
<context>
    <name>QuestionDialog</name>
    <message>
        <source>Question Text?</source>
        <translation>계속하시겠습니까?</translation>
    </message>
    <message>
        <source>No</source>
        <translation>아니요</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>예</translation>
    </message>
</context>
<context>
    <name>ReportAnIssue</name>
    <message>
        <source>Report an issue</source>
        <translation>문제 신고</translation>
    </message>
    <message>
        <source>If the download fails, please report the issue to us. </source>
        <translation>다운로드에 실패하면 문제를 신고해 주세요.</translation>
    </message>
    <message>
        <source>The report will be sent to the support team</source>
        <translation>신고 내용은 지원팀에 전송됩니다</translation>
    </message>
    <message>
        <source>Describe the issue in detail (max. 1,000 characters)</source>
        <translation>문제를 자세히 설명하세요(최대 1,000자)</translation>
    </message>
    <message>
        <source>Write down your question (Not required)</source>
        <translation>질문을 입력하세요(선택)</translation>
    </message>
    <message>
        <source>Please leave your contact email address</source>
        <translation>연락받을 이메일 주소를 남겨 주세요</translation>
    </message>
    <message>
        <source>Enter your Email (Required)</source>
        <translation>이메일 입력(필수)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>제출</translation>
    </message>
    <message>
        <source>Email can&apos;t be empty.</source>
        <translation>이메일을 입력하세요.</translation>
    </message>
    <message>
        <source>Please enter a valid email address.</source>
        <translation>올바른 이메일 주소를 입력하세요.</translation>
    </message>
    <message>
        <source>Network error. Please try again.</source>
        <translation>네트워크 오류입니다. 다시 시도하세요.</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>전송 완료</translation>
    </message>
</context>
<context>
    <name>RequestLoginWd</name>
    <message>
        <source>Authorize TikTok to enable in-app search and unlock downloads</source>
        <translation>TikTok을 인증하면 앱에서 검색할 수 있고</translation>
    </message>
    <message>
        <source>of favorites, liked videos, and private content.</source>
        <translation>즐겨찾기, 좋아요 표시한 동영상, 비공개 콘텐츠도 다운로드할 수 있습니다.</translation>
    </message>
    <message>
        <source>You can only download your own Favorites.</source>
        <translation>자신의 즐겨찾기만 다운로드할 수 있습니다.</translation>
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
        <translation>비공개이거나 사용할 수 없는 콘텐츠입니다</translation>
    </message>
    <message>
        <source>Please authorize to unlock downloads of age-restricted</source>
        <translation>인증하면 연령 제한 동영상, 나중에 볼 동영상,</translation>
    </message>
    <message>
        <source>videos, Watch Later, Liked videos, and other private content.</source>
        <translation>좋아요 표시한 동영상 등 비공개 콘텐츠를 다운로드할 수 있습니다.</translation>
    </message>
    <message>
        <source>After logging in, please search again to access the content.</source>
        <translation>로그인한 후 다시 검색하세요.</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>로그인</translation>
    </message>
    <message>
        <source>No access to this content</source>
        <translation>이 콘텐츠에 접근할 수 없습니다</translation>
    </message>
    <message>
        <source>Please kindly ask the uploader to grant you access, and</source>
        <translation>업로더에게 접근 권한을 요청하면</translation>
    </message>
    <message>
        <source>then you can download it.</source>
        <translation>다운로드할 수 있습니다.</translation>
    </message>
</context>
<context>
    <name>SearchFormatColumns</name>
    <message>
        <source>Original Audio</source>
        <translation>원본 오디오</translation>
    </message>
</context>
<context>
    <name>SearchHome</name>
    <message>
        <source>Search by song, artist, album, and lyrics.</source>
        <translation>노래, 아티스트, 앨범, 가사로 검색하세요.</translation>
    </message>
    <message>
        <source>Copy a music or video link, and click &quot;+ Paste URL&quot; to download.</source>
        <translation>음악이나 동영상 링크를 복사한 다음 &quot;+ URL 붙여넣기&quot;를 클릭해 다운로드하세요.</translation>
    </message>
    <message>
        <source>Search by username, hashtag, or any term related to the topic you are interested in.</source>
        <translation>사용자 이름, 해시태그 또는 관심 있는 주제의 단어로 검색하세요.</translation>
    </message>
    <message>
        <source>Copy a TikTok URL, and click &quot;+ Paste&quot; to download.</source>
        <translation>TikTok URL을 복사한 다음 &quot;+ 붙여넣기&quot;를 클릭해 다운로드하세요.</translation>
    </message>
    <message>
        <source>Search for any video you want to download.</source>
        <translation>다운로드할 동영상을 검색하세요.</translation>
    </message>
    <message>
        <source>Copy a video or music link, and click &quot;+ Paste URL&quot; to download.</source>
        <translation>동영상이나 음악 링크를 복사한 다음 &quot;+ URL 붙여넣기&quot;를 클릭해 다운로드하세요.</translation>
    </message>
    <message>
        <source>Copy a video link, and click &quot;+ Paste URL&quot; to download.</source>
        <translation>동영상 링크를 복사한 다음 &quot;+ URL 붙여넣기&quot;를 클릭해 다운로드하세요.</translation>
    </message>
    <message>
        <source>Search for any content you want to download.</source>
        <translation>다운로드할 콘텐츠를 검색하세요.</translation>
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
        <translation>변경 </translation>
    </message>
    <message>
        <source>Download</source>
        <translation>다운로드</translation>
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
        <translation>다운로드</translation>
    </message>
    <message>
        <source>Failed to add.</source>
        <translation>추가하지 못했습니다.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Change saved Folder</source>
        <translation>저장 폴더 변경</translation>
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
        <translation>오디오</translation>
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
        <translation>동영상</translation>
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
        <translation>다운로드</translation>
    </message>
    <message>
        <source>The video has multiple language versions (audio tracks). Just choose your preferred one.</source>
        <translation>이 동영상에는 여러 언어 버전(오디오 트랙)이 있습니다. 원하는 버전을 선택하세요.</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>최고</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>로그인</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>다시 시도</translation>
    </message>
    <message>
        <source>Failed to add.</source>
        <translation>추가하지 못했습니다.</translation>
    </message>
    <message>
        <source>Change saved Folder</source>
        <translation>저장 폴더 변경</translation>
    </message>
    <message>
        <source>In library</source>
        <translation>라이브러리에 있음</translation>
    </message>
    <message numerus="yes">
        <source>%n tracks</source>
        <translation>
            <numerusform>%n곡</numerusform>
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
        <translation>다시 시도</translation>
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
        <translation>검색 기록</translation>
    </message>
    <message>
        <source>Search History List</source>
        <translation>검색 기록</translation>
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
        <translation>검색 결과 없음</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Please try different keywords or &lt;span style=&quot;color: %1;&quot;&gt;contact us &amp;gt;&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;다른 키워드로 검색하거나 &lt;span style=&quot;color: %1;&quot;&gt;문의하기 &amp;gt;&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
        <translation>검색 결과 없음</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;You&apos;ve entered an invalid URL or the site is not supported. &lt;br/&gt;Please enter some words to try again or &lt;span style=&quot;color: %1;&quot;&gt;contact us &amp;gt;&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;잘못된 URL이거나 지원하지 않는 사이트입니다. &lt;br/&gt;다른 단어로 다시 검색하거나 &lt;span style=&quot;color: %1;&quot;&gt;문의하기 &amp;gt;&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>This channel has no videos.</source>
        <translation>이 채널에는 동영상이 없습니다.</translation>
    </message>
    <message>
        <source>This user has not published any videos.</source>
        <translation>이 사용자는 게시한 동영상이 없습니다.</translation>
    </message>
    <message>
        <source>This user&apos;s liked videos are private or empty.</source>
        <translation>이 사용자의 좋아요 표시한 동영상은 비공개이거나 없습니다.</translation>
    </message>
    <message>
        <source>This user&apos;s favorites are empty.</source>
        <translation>이 사용자의 즐겨찾기가 비어 있습니다.</translation>
    </message>
</context>
<context>
    <name>SearchPage</name>
    <message>
        <source>Selected</source>
        <translation>선택됨</translation>
    </message>
    <message>
        <source>Some videos fail to load.</source>
        <translation>일부 동영상을 불러오지 못했습니다.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>다시 시도</translation>
    </message>
    <message>
        <source>Show all &gt;</source>
        <translation>모두 보기 &gt;</translation>
    </message>
    <message>
        <source>No more results</source>
        <translation>더 이상 결과가 없습니다</translation>
    </message>
    <message>
        <source>Files are already downloaded.</source>
        <translation>이미 다운로드한 파일입니다.</translation>
    </message>
    <message>
        <source>Select to download.</source>
        <translation>선택해서 다운로드하세요.</translation>
    </message>
    <message>
        <source> views</source>
        <translation> 조회수</translation>
    </message>
    <message>
        <source>Download Hashtag</source>
        <translation>해시태그 다운로드</translation>
    </message>
    <message>
        <source>Download Playlist</source>
        <translation>재생목록 다운로드</translation>
    </message>
    <message>
        <source>Authorize TikTok to enable in-app search and unlock</source>
        <translation>TikTok을 인증하면 앱에서 검색할 수 있고</translation>
    </message>
    <message>
        <source>of Favorites, Liked, and private videos.</source>
        <translation>즐겨찾기, 좋아요, 비공개 동영상도 다운로드할 수 있습니다.</translation>
    </message>
    <message>
        <source>Log into your TikTok Account to Search</source>
        <translation>검색하려면 TikTok 계정에 로그인하세요</translation>
    </message>
    <message>
        <source>Download requires login to the source site.</source>
        <translation>다운로드하려면 원본 사이트에 로그인해야 합니다.</translation>
    </message>
    <message>
        <source>This content is private or unavailable</source>
        <translation>비공개이거나 사용할 수 없는 콘텐츠입니다</translation>
    </message>
    <message>
        <source>Jamendo search is not set up</source>
        <translation>Jamendo 검색이 설정되지 않았습니다</translation>
    </message>
    <message>
        <source>It needs a Jamendo client id of your own: see the README.</source>
        <translation>자신의 Jamendo 클라이언트 ID가 필요합니다. README를 참고하세요.</translation>
    </message>
    <message>
        <source>Search failed</source>
        <translation>검색 실패</translation>
    </message>
    <message>
        <source>The site&apos;s server failed (error %1).</source>
        <translation>사이트 서버에서 오류가 발생했습니다(오류 %1).</translation>
    </message>
    <message>
        <source>The site could not be reached.</source>
        <translation>사이트에 연결할 수 없습니다.</translation>
    </message>
    <message>
        <source>%1 videos</source>
        <translation>동영상 %1개</translation>
    </message>
    <message>
        <source>%1 posts</source>
        <translation>게시물 %1개</translation>
    </message>
    <message>
        <source>%1 photos</source>
        <translation>사진 %1장</translation>
    </message>
    <message>
        <source>%1 clips</source>
        <translation>클립 %1개</translation>
    </message>
    <message>
        <source>Files are already being downloaded.</source>
        <translation>이미 다운로드 중인 파일입니다.</translation>
    </message>
    <message>
        <source>Files are already downloaded or being downloaded.</source>
        <translation>이미 다운로드했거나 다운로드 중인 파일입니다.</translation>
    </message>
</context>
<context>
    <name>SearchPhotoSaver</name>
    <message>
        <source>Change saved Folder</source>
        <translation>저장 폴더 변경</translation>
    </message>
    <message>
        <source>Please check your network connection</source>
        <translation>네트워크 연결을 확인하세요</translation>
    </message>
    <message>
        <source>Download failed, please try again</source>
        <translation>다운로드에 실패했습니다. 다시 시도하세요</translation>
    </message>
    <message>
        <source>Photo Added to local folder: </source>
        <translation>사진을 로컬 폴더에 저장했습니다: </translation>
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
        <translation>필터</translation>
    </message>
    <message>
        <source>Batch Download</source>
        <translation>일괄 다운로드</translation>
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
        <translation>일괄 다운로드</translation>
    </message>
    <message>
        <source>Filters</source>
        <translation>필터</translation>
    </message>
    <message>
        <source>Download Playlist</source>
        <translation>재생목록 다운로드</translation>
    </message>
    <message>
        <source>Download Channel</source>
        <translation>채널 다운로드</translation>
    </message>
    <message>
        <source>Download Account</source>
        <translation>계정 다운로드</translation>
    </message>
</context>
<context>
    <name>SettingAccountPage</name>
    <message>
        <source>Account</source>
        <translation>계정</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>이메일</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>비밀번호</translation>
    </message>
</context>
<context>
    <name>SignupWindow</name>
    <message>
        <source>Parse Window</source>
        <translation>URL 분석</translation>
    </message>
    <message>
        <source>Sign Up</source>
        <translation>가입하기</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>이메일</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>비밀번호</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>사용자 이름</translation>
    </message>
    <message>
        <source>Sign up for Free</source>
        <translation>무료로 가입하기</translation>
    </message>
    <message>
        <source>By signing up, you agree to our Term of Use.</source>
        <translation>가입하면 이용 약관에 동의하는 것으로 간주됩니다.</translation>
    </message>
    <message>
        <source>Already have an account? Log in &gt;</source>
        <translation>계정이 있으신가요? 로그인 &gt;</translation>
    </message>
    <message>
        <source>Sign up successfully.</source>
        <translation>가입되었습니다.</translation>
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
        <translation>취소</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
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
        <translation>라이브 스트림 다운로드를 종료할까요?</translation>
    </message>
    <message>
        <source>Don&apos;t remind me again.</source>
        <translation>다시 알리지 않음</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>확인</translation>
    </message>
</context>
<context>
    <name>TabHeadBtnContainerWd</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Open a new tab&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;새 탭 열기&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
        <translation>모든 사이트</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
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
        <translation>검색 또는 URL 붙여넣기</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Paste URL&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;URL 붙여넣기&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Paste URL</source>
        <translation>URL 붙여넣기</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>로그인</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Account&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;계정&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Help&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;도움말&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Menu&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;메뉴&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Minimize&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;최소화&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333;&quot;&gt;Maximize&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333;&quot;&gt;최대화&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Close&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;닫기&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>TranslateHelpDialog</name>
    <message>
        <source>Can you help us translate %1?</source>
        <translation>%1 번역을 도와주시겠어요?</translation>
    </message>
    <message>
        <source>Send Email</source>
        <translation>이메일 보내기</translation>
    </message>
    <message>
        <source>Thank you for your interest in %1. It has been our goal to make our software as accessible as possible so that people who don&apos;t speak English can use it.</source>
        <translation>%1에 관심을 가져 주셔서 감사합니다. 영어를 모르는 분들도 사용할 수 있도록 최대한 많은 언어를 지원하는 것이 저희의 목표입니다.</translation>
    </message>
    <message>
        <source>It&apos;s an honor to have a community of translators that enjoy helping others to understand it. We would be happy to see %1 in your language.</source>
        <translation>다른 사람들의 이해를 돕는 번역가 커뮤니티가 있어 영광입니다. 여러분의 언어로 된 %1을(를) 볼 수 있다면 기쁘겠습니다.</translation>
    </message>
    <message>
        <source>How to join us?</source>
        <translation>참여 방법</translation>
    </message>
    <message>
        <source>1. Send an email to our support team for the UI copywriting.
2. Translate and send it back to us.</source>
        <translation>1. 지원팀에 이메일을 보내 UI 문구를 받으세요.
2. 번역해서 다시 보내 주세요.</translation>
    </message>
</context>
<context>
    <name>UcNormalLicense</name>
    <message>
        <source>User</source>
        <translation>사용자</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>email@email</source>
        <translation>email@email</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>비밀번호 변경</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>로그아웃</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>계정</translation>
    </message>
</context>
<context>
    <name>Upgrade</name>
    <message>
        <source>You&apos;re on the latest version %1</source>
        <translation>최신 버전 %1을(를) 사용 중입니다</translation>
    </message>
</context>
<context>
    <name>Upgrade10Dlg</name>
    <message>
        <source>Update</source>
        <translation>업데이트</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>업데이트 있음</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;b&gt;Release Notes:&lt;/b&gt;&lt;/p&gt;&lt;p&gt;&lt;b&gt;1. &lt;/b&gt;&lt;/p&gt;&lt;p&gt;&lt;b&gt;2.&lt;/b&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;b&gt;릴리스 노트:&lt;/b&gt;&lt;/p&gt;&lt;p&gt;&lt;b&gt;1. &lt;/b&gt;&lt;/p&gt;&lt;p&gt;&lt;b&gt;2.&lt;/b&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>나중에</translation>
    </message>
    <message>
        <source>A new version %1 is available. Would you like to update now?</source>
        <translation>새 버전 %1을(를) 사용할 수 있습니다. 지금 업데이트하시겠습니까?</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;font-family:&apos;Poppins&apos;; font-size:14px;&quot;&gt;A new version 10.0.0 is available. Would you like to update now?&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;font-family:&apos;Poppins&apos;; font-size:14px;&quot;&gt;새 버전 10.0.0을 사용할 수 있습니다. 지금 업데이트하시겠습니까?&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>UpgradeChecking</name>
    <message>
        <source>Check for Updates</source>
        <translation>업데이트 확인</translation>
    </message>
    <message>
        <source>Checking for updates...</source>
        <translation>업데이트 확인 중...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>UpgradeFailed10Dlg</name>
    <message>
        <source>Update</source>
        <translation>업데이트</translation>
    </message>
    <message>
        <source>Update check failed</source>
        <translation>업데이트 확인 실패</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Click here to download &gt;</source>
        <translation>여기를 클릭해 다운로드 &gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;font-family:&apos;Poppins&apos;; font-size:14px;&quot;&gt;Please try again, or you can manually download updates from our website.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;font-family:&apos;Poppins&apos;; font-size:14px;&quot;&gt;다시 시도하거나 웹사이트에서 업데이트를 직접 다운로드하세요.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>UpgradeForce10Dlg</name>
    <message>
        <source>Upgrade Dialog</source>
        <translation>업데이트</translation>
    </message>
    <message>
        <source>Update Required</source>
        <translation>업데이트 필요</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;b&gt;Release Notes:&lt;/b&gt;&lt;/p&gt;&lt;p&gt;&lt;b&gt;1. &lt;/b&gt;&lt;/p&gt;&lt;p&gt;&lt;b&gt;2.&lt;/b&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;b&gt;릴리스 노트:&lt;/b&gt;&lt;/p&gt;&lt;p&gt;&lt;b&gt;1. &lt;/b&gt;&lt;/p&gt;&lt;p&gt;&lt;b&gt;2.&lt;/b&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>업데이트</translation>
    </message>
    <message>
        <source>Exit will close %1 and stop update. 
Are you sure you want to exit?</source>
        <translation>종료하면 %1이(가) 닫히고 업데이트가 중단됩니다.
종료하시겠습니까?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>예</translation>
    </message>
    <message>
        <source>No</source>
        <translation>아니요</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;font-family:&apos;Poppins&apos;; font-size:14px;&quot;&gt;You are using an outdated version. Please update now to continue. It only takes a few moments.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;font-family:&apos;Poppins&apos;; font-size:14px;&quot;&gt;오래된 버전을 사용 중입니다. 계속하려면 지금 업데이트하세요. 잠시면 끝납니다.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>UpgradeLatestVersion</name>
    <message>
        <source>Update Completed</source>
        <translation>업데이트 완료</translation>
    </message>
    <message>
        <source>You&apos;re up to date!</source>
        <translation>최신 버전입니다!</translation>
    </message>
    <message>
        <source>You&apos;re on the latest version 10.0.1</source>
        <translation>최신 버전 10.0.1을 사용 중입니다</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>You&apos;re on the latest version %1</source>
        <translation>최신 버전 %1을(를) 사용 중입니다</translation>
    </message>
</context>
<context>
    <name>UpgradeProgress10Dlg</name>
    <message>
        <source>Update</source>
        <translation>업데이트</translation>
    </message>
</context>
<context>
    <name>UpgradeProgressForce10Dlg</name>
    <message>
        <source>Upgrade Dialog</source>
        <translation>업데이트</translation>
    </message>
</context>
<context>
    <name>UpgradeProgressForm</name>
    <message>
        <source>Downloading Updates</source>
        <translation>업데이트 다운로드 중</translation>
    </message>
    <message>
        <source>Click here to download &gt;</source>
        <translation>여기를 클릭해 다운로드 &gt;</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>실패</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>다시 시도</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;font-family:&apos;Poppins&apos;; font-size:14px;&quot;&gt;Available updates will be downloaded and installed automatically, or you can manually download updates from our website.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;font-family:&apos;Poppins&apos;; font-size:14px;&quot;&gt;업데이트는 자동으로 다운로드되어 설치됩니다. 웹사이트에서 직접 다운로드할 수도 있습니다.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>UpgradeProgressPanel</name>
    <message>
        <source>Run in Background</source>
        <translation>백그라운드에서 실행</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>다시 시도</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>설치</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Update Installed</source>
        <translation>업데이트 설치됨</translation>
    </message>
    <message>
        <source>The new version is installed. It starts the next time you open the program.</source>
        <translation>새 버전이 설치되었습니다. 다음에 프로그램을 열 때부터 적용됩니다.</translation>
    </message>
    <message>
        <source>Ready to Install</source>
        <translation>설치 준비 완료</translation>
    </message>
    <message>
        <source>The update package is in the folder that has just opened. Install it with your package manager.</source>
        <translation>방금 열린 폴더에 업데이트 패키지가 있습니다. 패키지 관리자로 설치하세요.</translation>
    </message>
    <message>
        <source>Install Failed</source>
        <translation>설치 실패</translation>
    </message>
    <message>
        <source>The package manager could not be started.</source>
        <translation>패키지 관리자를 시작할 수 없습니다.</translation>
    </message>
    <message>
        <source>Install Cancelled</source>
        <translation>설치 취소됨</translation>
    </message>
    <message>
        <source>The authorisation to install the update was refused.</source>
        <translation>업데이트 설치 권한이 거부되었습니다.</translation>
    </message>
    <message>
        <source>The package manager stopped with error %1.</source>
        <translation>패키지 관리자가 오류 %1(으)로 중지되었습니다.</translation>
    </message>
    <message>
        <source>Downloading Updates</source>
        <translation>업데이트 다운로드 중</translation>
    </message>
    <message>
        <source>The downloaded update did not match the published one and was deleted. Please try again, or download the update from our website.</source>
        <translation>다운로드한 업데이트가 배포된 파일과 일치하지 않아 삭제했습니다. 다시 시도하거나 웹사이트에서 업데이트를 다운로드하세요.</translation>
    </message>
</context>
<context>
    <name>VideoMoreWd</name>
    <message>
        <source>Play Video</source>
        <translation>동영상 재생</translation>
    </message>
    <message>
        <source>Open file Location</source>
        <translation>파일 위치 열기</translation>
    </message>
    <message>
        <source>View source link</source>
        <translation>원본 링크 보기</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
</context>
<context>
    <name>VideoOperateWd</name>
    <message>
        <source>Play</source>
        <translation>재생</translation>
    </message>
    <message>
        <source>More operations</source>
        <translation>추가 작업</translation>
    </message>
</context>
<context>
    <name>VimeoPwdDialog</name>
    <message>
        <source>Vimeo Password</source>
        <translation>Vimeo 비밀번호</translation>
    </message>
    <message>
        <source>Enter password</source>
        <translation>비밀번호 입력</translation>
    </message>
    <message>
        <source>The password you entered is incorrect. Please try again.</source>
        <translation>비밀번호가 올바르지 않습니다. 다시 시도하세요.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Please enter a password.</source>
        <translation>비밀번호를 입력하세요.</translation>
    </message>
    <message>
        <source>Password is required to access private videos. The password is only used to request an access token.</source>
        <translation>비공개 동영상에 접근하려면 비밀번호가 필요합니다. 비밀번호는 액세스 토큰을 요청하는 데만 사용됩니다.</translation>
    </message>
</context>
<context>
    <name>VolumeWd</name>
    <message>
        <source>Unmute</source>
        <translation>음소거 해제</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>음소거</translation>
    </message>
</context>
<context>
    <name>WebPageMessages</name>
    <message>
        <source>Save File</source>
        <translation>파일 저장</translation>
    </message>
    <message>
        <source>Change file location</source>
        <translation>저장 위치 변경</translation>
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
        <translation>조회수 1.04억회 - 2년 전</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>불러오는 중...</translation>
    </message>
    <message>
        <source>Sign in to the site in the tab that opened, or try again.</source>
        <translation>열린 탭에서 사이트에 로그인하거나 다시 시도하세요.</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>다시 시도</translation>
    </message>
    <message>
        <source>Parsing failed</source>
        <translation>분석 실패</translation>
    </message>
    <message>
        <source>Please try again later.</source>
        <translation>잠시 후 다시 시도하세요.</translation>
    </message>
    <message>
        <source>Subtitles/Lyrics</source>
        <translation>자막/가사</translation>
    </message>
    <message>
        <source>Audio Track</source>
        <translation>오디오 트랙</translation>
    </message>
    <message>
        <source>Change </source>
        <translation>변경 </translation>
    </message>
    <message>
        <source>Download</source>
        <translation>다운로드</translation>
    </message>
    <message>
        <source> views</source>
        <translation> 조회수</translation>
    </message>
    <message>
        <source>None</source>
        <translation>없음</translation>
    </message>
    <message>
        <source>Original Audio</source>
        <translation>원본 오디오</translation>
    </message>
    <message>
        <source>Change saved Folder</source>
        <translation>저장 폴더 변경</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>변경</translation>
    </message>
    <message>
        <source>Open the site in Browse</source>
        <translation>둘러보기에서 사이트 열기</translation>
    </message>
    <message>
        <source>Sign-in needed</source>
        <translation>로그인이 필요합니다</translation>
    </message>
    <message>
        <source>This page is for signed-in members: sign in to the site, then retry.</source>
        <translation>이 페이지는 로그인한 회원 전용입니다. 사이트에 로그인한 후 다시 시도하세요.</translation>
    </message>
    <message>
        <source>No media here</source>
        <translation>미디어가 없습니다</translation>
    </message>
    <message>
        <source>This link is not media. Open a page that plays the video or audio, then retry.</source>
        <translation>이 링크는 미디어가 아닙니다. 동영상이나 오디오를 재생하는 페이지를 연 다음 다시 시도하세요.</translation>
    </message>
</context>
<context>
    <name>checkupdatedlg</name>
    <message>
        <source>check update</source>
        <translation>업데이트 확인</translation>
    </message>
    <message>
        <source>Checking for Updates ...</source>
        <translation>업데이트 확인 중...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>You&apos;re up to date!</source>
        <translation>최신 버전입니다!</translation>
    </message>
</context>
<context>
    <name>downloadSettingFrame</name>
    <message>
        <source>One-Click Download</source>
        <translation>원클릭 다운로드</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>형식</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>품질</translation>
    </message>
    <message>
        <source>Some videos might not have the quality you choose. In this case, the videos will be downloaded in the closest quality to your set.</source>
        <translation>선택한 품질이 없는 동영상은 가장 가까운 품질로 다운로드됩니다.</translation>
    </message>
    <message>
        <source>Subtitles/Lyrics</source>
        <translation>자막/가사</translation>
    </message>
    <message>
        <source>Choose a subtitle language to download (if available).</source>
        <translation>다운로드할 자막 언어를 선택하세요(있는 경우).</translation>
    </message>
    <message>
        <source>Audio Track</source>
        <translation>오디오 트랙</translation>
    </message>
    <message>
        <source>Choose an audio language to download (if available).</source>
        <translation>다운로드할 오디오 언어를 선택하세요(있는 경우).</translation>
    </message>
    <message>
        <source>Max download tasks</source>
        <translation>최대 동시 다운로드</translation>
    </message>
    <message>
        <source>For YouTube download: High intensity can improve speed but may lead to a temporary IP block.</source>
        <translation>YouTube 다운로드 안내: 동시 작업 수를 늘리면 빨라지지만 IP가 일시적으로 차단될 수 있습니다.</translation>
    </message>
    <message>
        <source>Skip duplicates in playlists and search results</source>
        <translation>재생목록과 검색 결과에서 중복 항목 건너뛰기</translation>
    </message>
    <message>
        <source>Skip downloaded files during bulk download</source>
        <translation>일괄 다운로드 시 다운로드한 파일 건너뛰기</translation>
    </message>
    <message>
        <source>Resume interrupted downloads when the app starts</source>
        <translation>프로그램 시작 시 중단된 다운로드 재개</translation>
    </message>
    <message>
        <source>Output Folder</source>
        <translation>출력 폴더</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>변경</translation>
    </message>
    <message>
        <source>Download Lyric</source>
        <translation>가사 다운로드</translation>
    </message>
    <message>
        <source>Save lyrics as local files</source>
        <translation>가사를 로컬 파일로 저장</translation>
    </message>
    <message>
        <source>Save Lyrics to ID3 Tags (USLT formats)</source>
        <translation>가사를 ID3 태그에 저장(USLT 형식)</translation>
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
        <translation>특징</translation>
    </message>
    <message>
        <source>Upload Date</source>
        <translation>업로드 날짜</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>길이</translation>
    </message>
</context>
<context>
    <name>generalSettingFrame</name>
    <message>
        <source>Download Location</source>
        <translation>다운로드 위치</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>변경</translation>
    </message>
    <message>
        <source>Clear Cache</source>
        <translation>캐시 정리</translation>
    </message>
    <message>
        <source>Save disk space without deleting the downloaded files.</source>
        <translation>다운로드한 파일은 그대로 두고 디스크 공간을 확보합니다.</translation>
    </message>
    <message>
        <source>94.00 MB of cache, clear now&gt;</source>
        <translation>캐시 94.00 MB, 지금 정리&gt;</translation>
    </message>
    <message>
        <source>Program runs on startup</source>
        <translation>로그인 시 프로그램 실행</translation>
    </message>
    <message>
        <source>Hide adult websites within the program</source>
        <translation>프로그램에서 성인 사이트 숨기기</translation>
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
        <translation>변환기에 추가</translation>
    </message>
    <message>
        <source>Add to Compressor</source>
        <translation>압축기에 추가</translation>
    </message>
    <message>
        <source>Add to Trimmer</source>
        <translation>자르기에 추가</translation>
    </message>
    <message>
        <source>Add to Merger</source>
        <translation>병합기에 추가</translation>
    </message>
</context>
<context>
    <name>notification_stttingClass</name>
    <message>
        <source>When close the panel</source>
        <translation>패널을 닫을 때</translation>
    </message>
    <message>
        <source>Notification</source>
        <translation>알림</translation>
    </message>
    <message>
        <source>Show notification when download is finished</source>
        <translation>다운로드가 끝나면 알림 표시</translation>
    </message>
    <message>
        <source>Minimize to system tray when application is closed</source>
        <translation>프로그램을 닫으면 시스템 트레이로 최소화</translation>
    </message>
    <message>
        <source>Display all adult content</source>
        <translation>모든 성인 콘텐츠 표시</translation>
    </message>
</context>
<context>
    <name>parseWindow</name>
    <message>
        <source>Parse Window</source>
        <translation>URL 분석</translation>
    </message>
    <message>
        <source>Downloader</source>
        <translation>다운로더</translation>
    </message>
    <message>
        <source>Paste video URL here.</source>
        <translation>여기에 동영상 URL을 붙여넣으세요.</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>형식</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>품질</translation>
    </message>
    <message>
        <source>Advanced Setting</source>
        <translation>고급 설정</translation>
    </message>
    <message>
        <source>Download subtitles if available</source>
        <translation>자막이 있으면 다운로드</translation>
    </message>
    <message>
        <source>Hide thumbnails of adult videos when search &amp;&amp; downloading</source>
        <translation>검색 및 다운로드 시 성인 동영상 썸네일 숨기기</translation>
    </message>
    <message>
        <source>File Location: </source>
        <translation>저장 위치: </translation>
    </message>
    <message>
        <source>Change</source>
        <translation>변경</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>다운로드</translation>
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
        <translation>클릭해서 URL 붙여넣기</translation>
    </message>
</context>
<context>
    <name>repair_dialog</name>
    <message>
        <source>Please describe your problem and attach the screenshot, so we can help you solve the problem.</source>
        <translation>문제를 설명하고 스크린샷을 첨부해 주시면 해결을 도와드리겠습니다.</translation>
    </message>
    <message>
        <source>fixing youtube downloads</source>
        <translation>YouTube 다운로드 복구 중</translation>
    </message>
    <message>
        <source>YouTube downloads are temporarily unavailable due to recent changes on the YouTube platform.
We&apos;re urgently updating our system to restore this feature ASAP. Thanks for your patience.</source>
        <translation>최근 YouTube 플랫폼 변경으로 YouTube 다운로드를 일시적으로 사용할 수 없습니다.
최대한 빨리 이 기능을 복구하기 위해 시스템을 긴급히 업데이트하고 있습니다. 기다려 주셔서 감사합니다.</translation>
    </message>
    <message>
        <source>Got It</source>
        <translation>알겠습니다</translation>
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
        <translation>불러오는 중...</translation>
    </message>
    <message>
        <source>Parsing failed</source>
        <translation>분석 실패</translation>
    </message>
    <message>
        <source>Please log in to your YouTube account and try again.</source>
        <translation>YouTube 계정에 로그인한 후 다시 시도하세요.</translation>
    </message>
    <message>
        <source>Please try again later.</source>
        <translation>잠시 후 다시 시도하세요.</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>다시 시도</translation>
    </message>
    <message>
        <source>Subtitles/Lyrics</source>
        <translation>자막/가사</translation>
    </message>
    <message>
        <source>Audio Track</source>
        <translation>오디오 트랙</translation>
    </message>
    <message>
        <source>C:/Users/Administrator/AppData/Local/Tunebrook/storage/ </source>
        <translation>C:/Users/Administrator/AppData/Local/Tunebrook/storage/ </translation>
    </message>
    <message>
        <source>Change </source>
        <translation>변경 </translation>
    </message>
    <message>
        <source>Download</source>
        <translation>다운로드</translation>
    </message>
</context>
<context>
    <name>settingFrame</name>
    <message>
        <source>Settings</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>Custom Save</source>
        <translation>사용자 지정 저장</translation>
    </message>
    <message>
        <source>General</source>
        <translation>일반</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>다운로드</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>계정</translation>
    </message>
    <message>
        <source>Genres</source>
        <translation>장르</translation>
    </message>
    <message>
        <source>Notification</source>
        <translation>알림</translation>
    </message>
</context>
</TS>
