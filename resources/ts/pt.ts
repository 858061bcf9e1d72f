<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Version:</source>
        <translation>Versão:</translation>
    </message>
    <message>
        <source>Updated: </source>
        <translation>Atualizado: </translation>
    </message>
    <message>
        <source>Check for Updates &gt;</source>
        <translation>Verificar atualizações &gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;font-size:14px;&quot;&gt;%1 is available on Windows, macOS. &lt;/span&gt;&lt;span style=&quot;font-size:14px; color: %2; &quot;&gt;Learn More &amp;gt;&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;font-size:14px;&quot;&gt;%1 está disponível para Windows e macOS. &lt;/span&gt;&lt;span style=&quot;font-size:14px; color: %2; &quot;&gt;Saiba mais &amp;gt;&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;font-size:14px;font-family: &apos;Poppins&apos;, &apos;Microsoft YaHei&apos;;&quot;&gt;%2 is available on Windows, macOS and Android. &lt;/span&gt;&lt;span style=&quot;font-size:14px;                                 color:%1;font-family: &apos;Poppins&apos;, &apos;Microsoft YaHei&apos;;&quot;&gt;Learn More &amp;gt;&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;font-size:14px;font-family: &apos;Poppins&apos;, &apos;Microsoft YaHei&apos;;&quot;&gt;%2 está disponível para Windows, macOS e Android. &lt;/span&gt;&lt;span style=&quot;font-size:14px;                                 color:%1;font-family: &apos;Poppins&apos;, &apos;Microsoft YaHei&apos;;&quot;&gt;Saiba mais &amp;gt;&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>AccountDialog</name>
    <message>
        <source>No answer came from the server, but the change may have been made. Please check your account before trying again.</source>
        <translation>O servidor não respondeu, mas a alteração pode ter sido feita. Verifique sua conta antes de tentar novamente.</translation>
    </message>
</context>
<context>
    <name>ActivateAccountWindow</name>
    <message>
        <source>Set Password</source>
        <translation>Definir senha</translation>
    </message>
    <message>
        <source>Your account does not have a password yet.</source>
        <translation>Sua conta ainda não tem senha.</translation>
    </message>
    <message>
        <source>Please set one to log in on other devices.</source>
        <translation>Defina uma para entrar em outros dispositivos.</translation>
    </message>
</context>
<context>
    <name>AutoCloseFailedBox</name>
    <message>
        <source>Message</source>
        <translation>Mensagem</translation>
    </message>
    <message>
        <source>Share link copied.</source>
        <translation>Link de compartilhamento copiado.</translation>
    </message>
</context>
<context>
    <name>AutoCloseFloatTip</name>
    <message>
        <source>Message</source>
        <translation>Mensagem</translation>
    </message>
    <message>
        <source>Click here to select multiple items you want to download.</source>
        <translation>Clique aqui para selecionar vários itens para baixar.</translation>
    </message>
    <message>
        <source>Select to download</source>
        <translation>Selecionar para baixar</translation>
    </message>
    <message>
        <source>Learn how to download directly with the web browser.</source>
        <translation>Saiba como baixar direto pelo navegador.</translation>
    </message>
    <message>
        <source>Download Hi-Res audio or HD video here.</source>
        <translation>Baixe aqui áudio Hi-Res ou vídeo HD.</translation>
    </message>
</context>
<context>
    <name>AutoCloseMessageBox</name>
    <message>
        <source>Message</source>
        <translation>Mensagem</translation>
    </message>
    <message>
        <source>Share link copied.</source>
        <translation>Link de compartilhamento copiado.</translation>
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
        <translation>104 mi de visualizações - há 2 anos</translation>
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
        <translation>104 mi de visualizações - há 2 anos</translation>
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
        <translation>Selecionados</translation>
    </message>
</context>
<context>
    <name>BatchPage</name>
    <message>
        <source> views - </source>
        <translation> visualizações - </translation>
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
        <translation>Formato</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Qualidade</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>File Location:</source>
        <translation>Local do arquivo:</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Alterar</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Baixar</translation>
    </message>
    <message>
        <source>Skip downloaded</source>
        <translation>Pular baixados</translation>
    </message>
    <message>
        <source>Change saved Folder</source>
        <translation>Alterar pasta</translation>
    </message>
</context>
<context>
    <name>CefBrowserWidget</name>
    <message>
        <source>At most %1 tabs can be open: close one to open another.</source>
        <translation>Podem ficar abertas no máximo %1 abas: feche uma para abrir outra.</translation>
    </message>
    <message>
        <source>Pop-up blocked</source>
        <translation>Pop-up bloqueado</translation>
    </message>
    <message>
        <source>A page is not answering, and the other pages wait for it. End the page?</source>
        <translation>Uma página não está respondendo e as outras páginas esperam por ela. Encerrar a página?</translation>
    </message>
    <message>
        <source>The page &quot;%1&quot; is not answering, and the other pages wait for it. End the page?</source>
        <translation>A página “%1” não está respondendo e as outras páginas esperam por ela. Encerrar a página?</translation>
    </message>
    <message>
        <source>End the page</source>
        <translation>Encerrar a página</translation>
    </message>
    <message>
        <source>Wait</source>
        <translation>Aguardar</translation>
    </message>
</context>
<context>
    <name>ChangeDefaultPasswordWindow</name>
    <message>
        <source>Change Default Password</source>
        <translation>Alterar senha padrão</translation>
    </message>
    <message>
        <source>You are currently logged in with the default password.</source>
        <translation>Você entrou com a senha padrão.</translation>
    </message>
    <message>
        <source>Please change it to keep your account safe.</source>
        <translation>Altere-a para manter sua conta segura.</translation>
    </message>
    <message>
        <source>New Password</source>
        <translation>Nova senha</translation>
    </message>
    <message>
        <source>Password must be 6-18 characters</source>
        <translation>A senha deve ter de 6 a 18 caracteres</translation>
    </message>
    <message>
        <source>Confirm New Password</source>
        <translation>Confirmar nova senha</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>Changed successfully.</source>
        <translation>Alterado com sucesso.</translation>
    </message>
</context>
<context>
    <name>ChangeEmailWindow</name>
    <message>
        <source>Change email address</source>
        <translation>Alterar e-mail</translation>
    </message>
    <message>
        <source>You can only change your email address once a 
month. Password is required for verification.</source>
        <translation>Você só pode alterar seu e-mail uma vez 
por mês. A senha é necessária para verificação.</translation>
    </message>
    <message>
        <source>Current email</source>
        <translation>E-mail atual</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>New email</source>
        <translation>Novo e-mail</translation>
    </message>
    <message>
        <source>Current password</source>
        <translation>Senha atual</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>Your email has been changed.</source>
        <translation>Seu e-mail foi alterado.</translation>
    </message>
</context>
<context>
    <name>ChangePasswordWindow</name>
    <message>
        <source>Change password</source>
        <translation>Alterar senha</translation>
    </message>
    <message>
        <source>Current password</source>
        <translation>Senha atual</translation>
    </message>
    <message>
        <source>Enter your current password</source>
        <translation>Digite sua senha atual</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>Nova senha</translation>
    </message>
    <message>
        <source>Use 6 or more characters</source>
        <translation>Use 6 ou mais caracteres</translation>
    </message>
    <message>
        <source>Confirm new password</source>
        <translation>Confirmar nova senha</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>Your password has been changed.</source>
        <translation>Sua senha foi alterada.</translation>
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
        <translation>Limpar dados de navegação</translation>
    </message>
    <message>
        <source>Removes the pages and pictures the built-in browser keeps to load sites faster, and its history of visited links.</source>
        <translation>Remove as páginas e imagens que o navegador integrado guarda para carregar os sites mais rápido, e o histórico de links visitados.</translation>
    </message>
    <message>
        <source>Also remove cookies and site data (signs you out of most sites)</source>
        <translation>Remover também cookies e dados de sites (sai da maioria dos sites)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Limpar</translation>
    </message>
</context>
<context>
    <name>CloseTipDialog</name>
    <message>
        <source>Minimize to system tray</source>
        <translation>Minimizar para a bandeja do sistema</translation>
    </message>
    <message>
        <source>Close application</source>
        <translation>Fechar o aplicativo</translation>
    </message>
    <message>
        <source>Don&apos;t show this again</source>
        <translation>Não mostrar novamente</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Exit Reminder</source>
        <translation>Antes de sair</translation>
    </message>
    <message>
        <source>Close Tip Dialog</source>
        <translation>Ao fechar</translation>
    </message>
    <message>
        <source>You want to:</source>
        <translation>O que você deseja fazer?</translation>
    </message>
</context>
<context>
    <name>DeleteMessageBox</name>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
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
        <translation>Nenhum programa conseguiu abrir &quot;%1&quot;</translation>
    </message>
    <message>
        <source>No program could open the folder &quot;%1&quot;</source>
        <translation>Nenhum programa conseguiu abrir a pasta &quot;%1&quot;</translation>
    </message>
</context>
<context>
    <name>DiskFullDialog</name>
    <message>
        <source>Disk Full Dialog</source>
        <translation>Disco cheio</translation>
    </message>
    <message>
        <source>Insufficient disk space. Continuing may cause a crash or download failure. Do you want to change the download path?</source>
        <translation>Espaço em disco insuficiente. Continuar pode causar travamento ou falha no download. Deseja alterar a pasta de download?</translation>
    </message>
    <message>
        <source>Don&apos;t show this again</source>
        <translation>Não mostrar novamente</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Não</translation>
    </message>
    <message>
        <source>The disk of Tunebrook&apos;s data folder, where unfinished downloads are kept, is full:
%1
Free some space there, then retry the downloads.</source>
        <translation>O disco da pasta de dados do Tunebrook, onde ficam os downloads não concluídos, está cheio:
%1
Libere espaço lá e tente os downloads novamente.</translation>
    </message>
</context>
<context>
    <name>DownloadCompleteTips</name>
    <message>
        <source>Download complete</source>
        <translation>Download concluído</translation>
    </message>
    <message>
        <source>File download completed.</source>
        <translation>O arquivo foi baixado.</translation>
    </message>
    <message>
        <source>Click to check &gt;</source>
        <translation>Clique para ver &gt;</translation>
    </message>
</context>
<context>
    <name>DownloadManager</name>
    <message>
        <source>%1 downloaded.</source>
        <translation>%1 baixado.</translation>
    </message>
    <message>
        <source>Show in folder</source>
        <translation>Mostrar na pasta</translation>
    </message>
    <message>
        <source>Downloading %1: %2 %</source>
        <translation>Baixando %1: %2 %</translation>
    </message>
    <message>
        <source>Downloading %1: %2</source>
        <translation>Baixando %1: %2</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>%1 was not downloaded: %2.</source>
        <translation>%1 não foi baixado: %2.</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Tentar novamente</translation>
    </message>
</context>
<context>
    <name>DownloadSetting</name>
    <message>
        <source>Best Quality</source>
        <translation>Melhor qualidade</translation>
    </message>
    <message>
        <source>1 Task</source>
        <translation>1 tarefa</translation>
    </message>
    <message>
        <source>%1 Tasks</source>
        <translation>%1 tarefas</translation>
    </message>
    <message>
        <source>High intensity might increase overall download performance but it may also lead to temporary IP address ban by YouTube.</source>
        <translation>Uma intensidade alta pode acelerar os downloads, mas também pode causar um bloqueio temporário do IP pelo YouTube.</translation>
    </message>
    <message>
        <source>Select Save Location</source>
        <translation>Escolher local</translation>
    </message>
    <message>
        <source>This folder cannot be written to. Please choose another one.</source>
        <translation>Não é possível gravar nesta pasta. Escolha outra.</translation>
    </message>
</context>
<context>
    <name>DownloadWarningWd</name>
    <message>
        <source>For YouTube download: Downloading too many videos in a short time may result in a temporary IP block by YouTube. We recommend limiting your total downloads(e.g., under 500 per day) and reducing the maximum number of Max download tasks(e.g., 3 or fewer).</source>
        <translation>Downloads do YouTube: baixar muitos vídeos em pouco tempo pode causar um bloqueio temporário do IP pelo YouTube. Recomendamos limitar os downloads (ex.: menos de 500 por dia) e reduzir o número máximo de tarefas simultâneas (ex.: 3 ou menos).</translation>
    </message>
</context>
<context>
    <name>DownloadedMainWd</name>
    <message>
        <source>All</source>
        <translation>Tudo</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Música</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vídeo</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Imagem</translation>
    </message>
</context>
<context>
    <name>DownloadedMenu</name>
    <message>
        <source>Downloaded Menu</source>
        <translation>Menu de baixados</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Reproduzir</translation>
    </message>
    <message>
        <source>Add to Playlist</source>
        <translation>Adicionar à playlist</translation>
    </message>
    <message>
        <source>Open File Location</source>
        <translation>Abrir local</translation>
    </message>
    <message>
        <source>Open Link in Browse</source>
        <translation>Abrir link no navegador</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>Copiar link</translation>
    </message>
    <message>
        <source>Auto-Fix MP3 Tags↗</source>
        <translation>Corrigir tags MP3↗</translation>
    </message>
    <message>
        <source>Find Song Lyrics↗</source>
        <translation>Buscar letra↗</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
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
        <translation>status</translation>
    </message>
    <message>
        <source>File does not exist</source>
        <translation>O arquivo não existe</translation>
    </message>
    <message>
        <source>Open File Location</source>
        <translation>Abrir local</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Mais</translation>
    </message>
    <message>
        <source>No lyrics</source>
        <translation>Sem letra</translation>
    </message>
    <message>
        <source>No subtitles</source>
        <translation>Sem legendas</translation>
    </message>
    <message>
        <source>The lyrics could not be downloaded with this song.</source>
        <translation>Não foi possível baixar a letra com esta música.</translation>
    </message>
    <message>
        <source>The subtitles could not be downloaded with this video.</source>
        <translation>Não foi possível baixar as legendas com este vídeo.</translation>
    </message>
</context>
<context>
    <name>DownloadingMenu</name>
    <message>
        <source>Downloading Menu</source>
        <translation>Menu de downloads</translation>
    </message>
    <message>
        <source>End Download</source>
        <translation>Encerrar download</translation>
    </message>
    <message>
        <source>Open Link in Browse</source>
        <translation>Abrir link no navegador</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>Copiar link</translation>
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
        <translation>Encerrar download</translation>
    </message>
    <message>
        <source>Open link in Browser</source>
        <translation>Abrir link no navegador</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>Copiar link</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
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
        <translation>AO VIVO</translation>
    </message>
    <message>
        <source>status</source>
        <translation>status</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Entrar</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Pausado</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>End Download</source>
        <translation>Encerrar download</translation>
    </message>
    <message>
        <source>Waiting in queue</source>
        <translation>Na fila</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausar</translation>
    </message>
    <message>
        <source>Converting music</source>
        <translation>Convertendo música</translation>
    </message>
    <message>
        <source>Mergeing video</source>
        <translation>Mesclando vídeo</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Baixar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Download requires login to the source site.</source>
        <translation>O download exige login no site de origem.</translation>
    </message>
    <message>
        <source>This is a private video.</source>
        <translation>Este vídeo é privado.</translation>
    </message>
    <message>
        <source>No access to this content.</source>
        <translation>Sem acesso a este conteúdo.</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Erro: %1</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Tentar novamente</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Relatar</translation>
    </message>
    <message>
        <source>Not enough disk space</source>
        <translation>Espaço em disco insuficiente</translation>
    </message>
    <message>
        <source>Sign-in needed (%1)</source>
        <translation>Login necessário (%1)</translation>
    </message>
    <message>
        <source>Open the site in Browse</source>
        <translation>Abrir o site em Explorar</translation>
    </message>
    <message>
        <source>Chosen audio language not offered: original audio</source>
        <translation>Idioma escolhido indisponível: áudio original</translation>
    </message>
    <message>
        <source>The stream has no audio in the language you chose, so its original audio is downloaded.</source>
        <translation>A transmissão não tem áudio no idioma escolhido, então o áudio original é baixado.</translation>
    </message>
    <message>
        <source>Certificate Not Trusted</source>
        <translation>Certificado não confiável</translation>
    </message>
    <message>
        <source>The server sent something that is not this media</source>
        <translation>O servidor enviou algo que não é esta mídia</translation>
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
        <translation>Baixando (</translation>
    </message>
    <message>
        <source>Max download tasks:</source>
        <translation>Máx. de tarefas:</translation>
    </message>
    <message>
        <source>Start All</source>
        <translation>Iniciar tudo</translation>
    </message>
    <message>
        <source>Pause All</source>
        <translation>Pausar tudo</translation>
    </message>
    <message>
        <source>Boost Speed</source>
        <translation>Acelerar</translation>
    </message>
    <message>
        <source>Waiting in queue</source>
        <translation>Na fila</translation>
    </message>
    <message>
        <source>Converting music ...</source>
        <translation>Convertendo música...</translation>
    </message>
    <message>
        <source>Merging video ...</source>
        <translation>Mesclando vídeo...</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Pausado</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Do you really want to delete the list?</source>
        <translation>Deseja mesmo excluir a lista?</translation>
    </message>
    <message>
        <source>1 Task</source>
        <translation>1 tarefa</translation>
    </message>
    <message>
        <source>2 Tasks</source>
        <translation>2 tarefas</translation>
    </message>
    <message>
        <source>3 Tasks</source>
        <translation>3 tarefas</translation>
    </message>
    <message>
        <source>4 Tasks</source>
        <translation>4 tarefas</translation>
    </message>
    <message>
        <source>5 Tasks</source>
        <translation>5 tarefas</translation>
    </message>
    <message>
        <source>6 Tasks</source>
        <translation>6 tarefas</translation>
    </message>
    <message>
        <source>Change file location</source>
        <translation>Alterar local</translation>
    </message>
    <message>
        <source>Changed successfully.</source>
        <translation>Alterado com sucesso.</translation>
    </message>
    <message>
        <source>Your current download location is</source>
        <translation>Seu local de download atual é</translation>
    </message>
    <message>
        <source>You can change it in the Settings.</source>
        <translation>Você pode alterá-lo nas Configurações.</translation>
    </message>
    <message>
        <source>Open File Location</source>
        <translation>Abrir local</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Excluir tudo</translation>
    </message>
    <message>
        <source>For YouTube download: High intensity can improve speed but may lead to a temporary IP block</source>
        <translation>Downloads do YouTube: intensidade alta acelera, mas pode causar um bloqueio temporário do IP</translation>
    </message>
    <message>
        <source>Do you really want to delete this recording?</source>
        <translation>Deseja mesmo excluir esta gravação?</translation>
    </message>
    <message>
        <source>Waiting for the network</source>
        <translation>Aguardando a rede</translation>
    </message>
    <message>
        <source>Waiting for the server</source>
        <translation>Aguardando o servidor</translation>
    </message>
    <message>
        <source>Waiting for the proxy</source>
        <translation>Aguardando o proxy</translation>
    </message>
    <message>
        <source>The site is sending very slowly</source>
        <translation>O site está enviando muito devagar</translation>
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
        <translation>Duração</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tudo</translation>
    </message>
    <message>
        <source>Under 4 minutes</source>
        <translation>Menos de 4 minutos</translation>
    </message>
    <message>
        <source>4 - 20 minutes</source>
        <translation>4 a 20 minutos</translation>
    </message>
    <message>
        <source>Over 20 minutes</source>
        <translation>Mais de 20 minutos</translation>
    </message>
    <message>
        <source>Upload Date</source>
        <translation>Data de envio</translation>
    </message>
    <message>
        <source>This week</source>
        <translation>Esta semana</translation>
    </message>
    <message>
        <source>This month</source>
        <translation>Este mês</translation>
    </message>
    <message>
        <source>This year</source>
        <translation>Este ano</translation>
    </message>
</context>
<context>
    <name>ForgetpwdWindow</name>
    <message>
        <source>Parse Window</source>
        <translation>Esqueci a senha</translation>
    </message>
    <message>
        <source>Forget Password</source>
        <translation>Esqueci a senha</translation>
    </message>
    <message>
        <source>Don&apos;t worry. We will send an email to help you reset your password.</source>
        <translation>Não se preocupe. Enviaremos um e-mail para você redefinir sua senha.</translation>
    </message>
    <message>
        <source> Please enter your registered Email</source>
        <translation> Digite seu e-mail cadastrado</translation>
    </message>
    <message>
        <source>Send Email</source>
        <translation>Enviar e-mail</translation>
    </message>
    <message>
        <source> Return to Login</source>
        <translation> Voltar para o login</translation>
    </message>
    <message>
        <source>Please check your inbox/spam to reset password.</source>
        <translation>Verifique sua caixa de entrada ou spam para redefinir a senha.</translation>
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
        <translation>Você está em tela cheia. Pressione ESC para sair.</translation>
    </message>
</context>
<context>
    <name>GeneralSetting</name>
    <message>
        <source>%1 MB of cache cleaned.</source>
        <translation>%1 MB de cache limpos.</translation>
    </message>
    <message>
        <source>Select Save Location</source>
        <translation>Escolher local</translation>
    </message>
    <message>
        <source>This folder cannot be written to. Please choose another one.</source>
        <translation>Não é possível gravar nesta pasta. Escolha outra.</translation>
    </message>
    <message>
        <source>The start with the desktop session could not be changed.</source>
        <translation>Não foi possível alterar a inicialização com a sessão da área de trabalho.</translation>
    </message>
    <message>
        <source>%1 MB of cache cleaned. Site sign-ins were cleared too.</source>
        <translation>%1 MB de cache limpos. Os logins dos sites também foram apagados.</translation>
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
        <translation>Dica 1: clique em &quot;MP4&quot; ou &quot;MP3&quot; para baixar direto conforme suas configurações.</translation>
    </message>
    <message>
        <source>How to download</source>
        <translation>Como baixar</translation>
    </message>
    <message>
        <source>How to Download?</source>
        <translation>Como baixar?</translation>
    </message>
    <message>
        <source>Type songs, artists, albums, or lyrics. Then, click on the Search button.</source>
        <translation>Digite músicas, artistas, álbuns ou letras e clique em Pesquisar.</translation>
    </message>
    <message>
        <source>Got it!</source>
        <translation>Entendi!</translation>
    </message>
    <message>
        <source>Tip 1. Click &quot;MP3&quot; or &quot;MP4&quot; button to download directly according to your Settings.</source>
        <translation>Dica 1: clique em &quot;MP3&quot; ou &quot;MP4&quot; para baixar direto conforme suas configurações.</translation>
    </message>
    <message>
        <source>Tip 2. Click &quot;Download&quot; button to select formats and quality, and download.</source>
        <translation>Dica 2: clique em &quot;Baixar&quot; para escolher formato e qualidade.</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Have question? Go to &lt;span style=&quot;text-decoration: underline;&quot;&gt;Help Center&lt;/span&gt; &amp;gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Dúvidas? Acesse a &lt;span style=&quot;text-decoration: underline;&quot;&gt;Central de ajuda&lt;/span&gt; &amp;gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Search by username, hashtag, or any term related to the topic you are interested in.</source>
        <translation>Pesquise por nome de usuário, hashtag ou qualquer termo do assunto que lhe interessa.</translation>
    </message>
    <message>
        <source>Search by keywords or paste URLs. Then, click on the Search button.</source>
        <translation>Pesquise por palavras-chave ou cole URLs e clique em Pesquisar.</translation>
    </message>
</context>
<context>
    <name>HowToDownloadForSearch</name>
    <message>
        <source>OK, I see.</source>
        <translation>OK, entendi.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Melhor</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;font-size:16px;&quot;&gt;Click &quot;%3&lt;span style=&quot;font-size:16px;&quot;&gt;&quot; to download with just one-click. Your current format and quality are %1 and %2.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;font-size:16px;&quot;&gt;Clique em &quot;%3&lt;span style=&quot;font-size:16px;&quot;&gt;&quot; para baixar com um clique. Formato e qualidade atuais: %1 e %2.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>HowToDownloadForSites10</name>
    <message>
        <source>How to download from sites</source>
        <translation>Baixar de sites</translation>
    </message>
    <message>
        <source>Got it!</source>
        <translation>Entendi!</translation>
    </message>
    <message>
        <source>How to Download from Supported Sites?</source>
        <translation>Como baixar de sites compatíveis?</translation>
    </message>
    <message>
        <source>Go to the site you&apos;re interested in.</source>
        <translation>Acesse o site que lhe interessa.</translation>
    </message>
    <message>
        <source>Play the video or audio you want to download.</source>
        <translation>Reproduza o vídeo ou áudio que deseja baixar.</translation>
    </message>
    <message>
        <source>Click on the download button and then select format and quality.</source>
        <translation>Clique no botão de download e escolha formato e qualidade.</translation>
    </message>
</context>
<context>
    <name>LanguageTable</name>
    <message>
        <source>None</source>
        <translation>Nenhum</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Inglês</translation>
    </message>
    <message>
        <source>Abkhazian</source>
        <translation>Abcázio</translation>
    </message>
    <message>
        <source>Afar</source>
        <translation>Afar</translation>
    </message>
    <message>
        <source>Afrikaans</source>
        <translation>Africâner</translation>
    </message>
    <message>
        <source>Akan</source>
        <translation>Akan</translation>
    </message>
    <message>
        <source>Albanian</source>
        <translation>Albanês</translation>
    </message>
    <message>
        <source>Amharic</source>
        <translation>Amárico</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>Árabe</translation>
    </message>
    <message>
        <source>Aragonese</source>
        <translation>Aragonês</translation>
    </message>
    <message>
        <source>Armenian</source>
        <translation>Armênio</translation>
    </message>
    <message>
        <source>Assamese</source>
        <translation>Assamês</translation>
    </message>
    <message>
        <source>Avaric</source>
        <translation>Avárico</translation>
    </message>
    <message>
        <source>Avestan</source>
        <translation>Avéstico</translation>
    </message>
    <message>
        <source>Aymara</source>
        <translation>Aimará</translation>
    </message>
    <message>
        <source>Azerbaijani</source>
        <translation>Azerbaijano</translation>
    </message>
    <message>
        <source>Bambara</source>
        <translation>Bambara</translation>
    </message>
    <message>
        <source>Bashkir</source>
        <translation>Bashkir</translation>
    </message>
    <message>
        <source>Basque</source>
        <translation>Basco</translation>
    </message>
    <message>
        <source>Belarusian</source>
        <translation>Bielorrusso</translation>
    </message>
    <message>
        <source>Bengali</source>
        <translation>Bengali</translation>
    </message>
    <message>
        <source>Bihari languages</source>
        <translation>Línguas biaris</translation>
    </message>
    <message>
        <source>Bislama</source>
        <translation>Bislamá</translation>
    </message>
    <message>
        <source>Bosnian</source>
        <translation>Bósnio</translation>
    </message>
    <message>
        <source>Breton</source>
        <translation>Bretão</translation>
    </message>
    <message>
        <source>Bulgarian</source>
        <translation>Búlgaro</translation>
    </message>
    <message>
        <source>Burmese</source>
        <translation>Birmanês</translation>
    </message>
    <message>
        <source>Catalan, Valencian</source>
        <translation>Catalão</translation>
    </message>
    <message>
        <source>Chamorro</source>
        <translation>Chamorro</translation>
    </message>
    <message>
        <source>Chechen</source>
        <translation>Checheno</translation>
    </message>
    <message>
        <source>Chichewa, Chewa, Nyanja</source>
        <translation>Nianja</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>Chinês</translation>
    </message>
    <message>
        <source>Chuvash</source>
        <translation>Tchuvache</translation>
    </message>
    <message>
        <source>Cornish</source>
        <translation>Córnico</translation>
    </message>
    <message>
        <source>Corsican</source>
        <translation>Corso</translation>
    </message>
    <message>
        <source>Cree</source>
        <translation>Cree</translation>
    </message>
    <message>
        <source>Croatian</source>
        <translation>Croata</translation>
    </message>
    <message>
        <source>Czech</source>
        <translation>Tcheco</translation>
    </message>
    <message>
        <source>Danish</source>
        <translation>Dinamarquês</translation>
    </message>
    <message>
        <source>Divehi, Dhivehi, Maldivian</source>
        <translation>Divehi</translation>
    </message>
    <message>
        <source>Dutch, Flemish</source>
        <translation>Holandês</translation>
    </message>
    <message>
        <source>Dzongkha</source>
        <translation>Dzonga</translation>
    </message>
    <message>
        <source>Esperanto</source>
        <translation>Esperanto</translation>
    </message>
    <message>
        <source>Estonian</source>
        <translation>Estoniano</translation>
    </message>
    <message>
        <source>Ewe</source>
        <translation>Ewe</translation>
    </message>
    <message>
        <source>Faroese</source>
        <translation>Feroês</translation>
    </message>
    <message>
        <source>Fijian</source>
        <translation>Fijiano</translation>
    </message>
    <message>
        <source>Finnish</source>
        <translation>Finlandês</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Francês</translation>
    </message>
    <message>
        <source>Western Frisian</source>
        <translation>Frísio ocidental</translation>
    </message>
    <message>
        <source>Fulah</source>
        <translation>Fula</translation>
    </message>
    <message>
        <source>Gaelic, Scottish Gaelic</source>
        <translation>Gaélico escocês</translation>
    </message>
    <message>
        <source>Galician</source>
        <translation>Galego</translation>
    </message>
    <message>
        <source>Georgian</source>
        <translation>Georgiano</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Alemão</translation>
    </message>
    <message>
        <source>Greek, Modern</source>
        <translation>Grego</translation>
    </message>
    <message>
        <source>Guarani</source>
        <translation>Guarani</translation>
    </message>
    <message>
        <source>Gujarati</source>
        <translation>Guzerate</translation>
    </message>
    <message>
        <source>Haitian, Haitian Creole</source>
        <translation>Haitiano</translation>
    </message>
    <message>
        <source>Hausa</source>
        <translation>Hauçá</translation>
    </message>
    <message>
        <source>Hebrew</source>
        <translation>Hebraico</translation>
    </message>
    <message>
        <source>Herero</source>
        <translation>Herero</translation>
    </message>
    <message>
        <source>Hindi</source>
        <translation>Híndi</translation>
    </message>
    <message>
        <source>Hiri Motu</source>
        <translation>Hiri motu</translation>
    </message>
    <message>
        <source>Hungarian</source>
        <translation>Húngaro</translation>
    </message>
    <message>
        <source>Indonesian</source>
        <translation>Indonésio</translation>
    </message>
    <message>
        <source>Interlingua</source>
        <translation>Interlíngua</translation>
    </message>
    <message>
        <source>Interlingue, Occidental</source>
        <translation>Interlingue</translation>
    </message>
    <message>
        <source>Irish</source>
        <translation>Irlandês</translation>
    </message>
    <message>
        <source>Igbo</source>
        <translation>Igbo</translation>
    </message>
    <message>
        <source>Inupiaq</source>
        <translation>Inupiaque</translation>
    </message>
    <message>
        <source>Ido</source>
        <translation>Ido</translation>
    </message>
    <message>
        <source>Icelandic</source>
        <translation>Islandês</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italiano</translation>
    </message>
    <message>
        <source>Inuktitut</source>
        <translation>Inuktitut</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Japonês</translation>
    </message>
    <message>
        <source>Javanese</source>
        <translation>Javanês</translation>
    </message>
    <message>
        <source>Kalaallisut, Greenlandic</source>
        <translation>Groenlandês</translation>
    </message>
    <message>
        <source>Kannada</source>
        <translation>Canarim</translation>
    </message>
    <message>
        <source>Kanuri</source>
        <translation>Canúri</translation>
    </message>
    <message>
        <source>Kashmiri</source>
        <translation>Caxemira</translation>
    </message>
    <message>
        <source>Kazakh</source>
        <translation>Cazaque</translation>
    </message>
    <message>
        <source>Central Khmer</source>
        <translation>Khmer</translation>
    </message>
    <message>
        <source>Kikuyu, Gikuyu</source>
        <translation>Quicuio</translation>
    </message>
    <message>
        <source>Kinyarwanda</source>
        <translation>Quiniaruanda</translation>
    </message>
    <message>
        <source>Kirghiz, Kyrgyz</source>
        <translation>Quirguiz</translation>
    </message>
    <message>
        <source>Komi</source>
        <translation>Komi</translation>
    </message>
    <message>
        <source>Kongo</source>
        <translation>Congolês</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Coreano</translation>
    </message>
    <message>
        <source>Kurdish</source>
        <translation>Curdo</translation>
    </message>
    <message>
        <source>Kuanyama, Kwanyama</source>
        <translation>Cuanhama</translation>
    </message>
    <message>
        <source>Latin</source>
        <translation>Latim</translation>
    </message>
    <message>
        <source>Luxembourgish, Letzeburgesch</source>
        <translation>Luxemburguês</translation>
    </message>
    <message>
        <source>Ganda</source>
        <translation>Luganda</translation>
    </message>
    <message>
        <source>Limburgan, Limburger, Limburgish</source>
        <translation>Limburguês</translation>
    </message>
    <message>
        <source>Lingala</source>
        <translation>Lingala</translation>
    </message>
    <message>
        <source>Lao</source>
        <translation>Laosiano</translation>
    </message>
    <message>
        <source>Lithuanian</source>
        <translation>Lituano</translation>
    </message>
    <message>
        <source>Luba-Katanga</source>
        <translation>Luba-catanga</translation>
    </message>
    <message>
        <source>Latvian</source>
        <translation>Letão</translation>
    </message>
    <message>
        <source>Manx</source>
        <translation>Manx</translation>
    </message>
    <message>
        <source>Macedonian</source>
        <translation>Macedônio</translation>
    </message>
    <message>
        <source>Malagasy</source>
        <translation>Malgaxe</translation>
    </message>
    <message>
        <source>Malay</source>
        <translation>Malaio</translation>
    </message>
    <message>
        <source>Malayalam</source>
        <translation>Malaiala</translation>
    </message>
    <message>
        <source>Maltese</source>
        <translation>Maltês</translation>
    </message>
    <message>
        <source>Maori</source>
        <translation>Maori</translation>
    </message>
    <message>
        <source>Marathi</source>
        <translation>Marati</translation>
    </message>
    <message>
        <source>Marshallese</source>
        <translation>Marshalês</translation>
    </message>
    <message>
        <source>Mongolian</source>
        <translation>Mongol</translation>
    </message>
    <message>
        <source>Nauru</source>
        <translation>Nauruano</translation>
    </message>
    <message>
        <source>Navajo, Navaho</source>
        <translation>Navajo</translation>
    </message>
    <message>
        <source>North Ndebele</source>
        <translation>Ndebele do norte</translation>
    </message>
    <message>
        <source>Nepali</source>
        <translation>Nepalês</translation>
    </message>
    <message>
        <source>Ndonga</source>
        <translation>Dongo</translation>
    </message>
    <message>
        <source>Norwegian Bokmal</source>
        <translation>Bokmål norueguês</translation>
    </message>
    <message>
        <source>Norwegian Nynorsk</source>
        <translation>Nynorsk norueguês</translation>
    </message>
    <message>
        <source>Norwegian</source>
        <translation>Norueguês</translation>
    </message>
    <message>
        <source>Sichuan Yi, Nuosu</source>
        <translation>Sichuan yi</translation>
    </message>
    <message>
        <source>South Ndebele</source>
        <translation>Ndebele do sul</translation>
    </message>
    <message>
        <source>Occitan</source>
        <translation>Occitânico</translation>
    </message>
    <message>
        <source>Ojibwa</source>
        <translation>Ojibwa</translation>
    </message>
    <message>
        <source>Old Church Slavonic</source>
        <translation>Eslavo eclesiástico</translation>
    </message>
    <message>
        <source>Oromo</source>
        <translation>Oromo</translation>
    </message>
    <message>
        <source>Oriya</source>
        <translation>Oriá</translation>
    </message>
    <message>
        <source>Ossetian, Ossetic</source>
        <translation>Osseto</translation>
    </message>
    <message>
        <source>Punjabi, Panjabi</source>
        <translation>Panjabi</translation>
    </message>
    <message>
        <source>Pali</source>
        <translation>Páli</translation>
    </message>
    <message>
        <source>Persian</source>
        <translation>Persa</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>Polonês</translation>
    </message>
    <message>
        <source>Pashto, Pushto</source>
        <translation>Pashto</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Português</translation>
    </message>
    <message>
        <source>Quechua</source>
        <translation>Quíchua</translation>
    </message>
    <message>
        <source>Romansh</source>
        <translation>Romanche</translation>
    </message>
    <message>
        <source>Rundi</source>
        <translation>Rundi</translation>
    </message>
    <message>
        <source>Romanian, Moldavian, Moldovan</source>
        <translation>Romeno</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Russo</translation>
    </message>
    <message>
        <source>Sanskrit</source>
        <translation>Sânscrito</translation>
    </message>
    <message>
        <source>Sardinian</source>
        <translation>Sardo</translation>
    </message>
    <message>
        <source>Sindhi</source>
        <translation>Sindi</translation>
    </message>
    <message>
        <source>Northern Sami</source>
        <translation>Sami setentrional</translation>
    </message>
    <message>
        <source>Samoan</source>
        <translation>Samoano</translation>
    </message>
    <message>
        <source>Sango</source>
        <translation>Sango</translation>
    </message>
    <message>
        <source>Serbian</source>
        <translation>Sérvio</translation>
    </message>
    <message>
        <source>Shona</source>
        <translation>Xona</translation>
    </message>
    <message>
        <source>Sinhala, Sinhalese</source>
        <translation>Cingalês</translation>
    </message>
    <message>
        <source>Slovak</source>
        <translation>Eslovaco</translation>
    </message>
    <message>
        <source>Slovenian</source>
        <translation>Esloveno</translation>
    </message>
    <message>
        <source>Somali</source>
        <translation>Somali</translation>
    </message>
    <message>
        <source>Southern Sotho</source>
        <translation>Soto do sul</translation>
    </message>
    <message>
        <source>Spanish, Castilian</source>
        <translation>Espanhol</translation>
    </message>
    <message>
        <source>Sundanese</source>
        <translation>Sundanês</translation>
    </message>
    <message>
        <source>Swahili</source>
        <translation>Suaíli</translation>
    </message>
    <message>
        <source>Swati</source>
        <translation>Suázi</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>Sueco</translation>
    </message>
    <message>
        <source>Tamil</source>
        <translation>Tâmil</translation>
    </message>
    <message>
        <source>Telugu</source>
        <translation>Télugo</translation>
    </message>
    <message>
        <source>Tajik</source>
        <translation>Tadjique</translation>
    </message>
    <message>
        <source>Thai</source>
        <translation>Tailandês</translation>
    </message>
    <message>
        <source>Tigrinya</source>
        <translation>Tigrínia</translation>
    </message>
    <message>
        <source>Tibetan</source>
        <translation>Tibetano</translation>
    </message>
    <message>
        <source>Turkmen</source>
        <translation>Turcomeno</translation>
    </message>
    <message>
        <source>Tagalog</source>
        <translation>Tagalo</translation>
    </message>
    <message>
        <source>Tswana</source>
        <translation>Tswana</translation>
    </message>
    <message>
        <source>Tonga (Tonga Islands)</source>
        <translation>Tonganês</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>Turco</translation>
    </message>
    <message>
        <source>Tsonga</source>
        <translation>Tsonga</translation>
    </message>
    <message>
        <source>Tatar</source>
        <translation>Tártaro</translation>
    </message>
    <message>
        <source>Twi</source>
        <translation>Twi</translation>
    </message>
    <message>
        <source>Tahitian</source>
        <translation>Taitiano</translation>
    </message>
    <message>
        <source>Uighur, Uyghur</source>
        <translation>Uigur</translation>
    </message>
    <message>
        <source>Ukrainian</source>
        <translation>Ucraniano</translation>
    </message>
    <message>
        <source>Urdu</source>
        <translation>Urdu</translation>
    </message>
    <message>
        <source>Uzbek</source>
        <translation>Uzbeque</translation>
    </message>
    <message>
        <source>Venda</source>
        <translation>Venda</translation>
    </message>
    <message>
        <source>Vietnamese</source>
        <translation>Vietnamita</translation>
    </message>
    <message>
        <source>Volapuk</source>
        <translation>Volapuque</translation>
    </message>
    <message>
        <source>Walloon</source>
        <translation>Valão</translation>
    </message>
    <message>
        <source>Welsh</source>
        <translation>Galês</translation>
    </message>
    <message>
        <source>Wolof</source>
        <translation>Uolofe</translation>
    </message>
    <message>
        <source>Xhosa</source>
        <translation>Xhosa</translation>
    </message>
    <message>
        <source>Yiddish</source>
        <translation>Iídiche</translation>
    </message>
    <message>
        <source>Yoruba</source>
        <translation>Iorubá</translation>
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
        <translation>Áudio original</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Espanhol</translation>
    </message>
</context>
<context>
    <name>LibraryItem</name>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>Error Code(%1): %2</source>
        <translation>Código de erro (%1): %2</translation>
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
        <translation>Reproduzir tudo</translation>
    </message>
    <message>
        <source>Find local files</source>
        <translation>Encontrar arquivos locais</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>This song is already in your playlist.</source>
        <translation>Esta música já está na sua playlist.</translation>
    </message>
    <message>
        <source>We couldn&apos;t find a match for </source>
        <translation>Nenhum resultado para </translation>
    </message>
    <message>
        <source>Do you really want to delete the list? Its files will be moved to the trash.</source>
        <translation>Deseja mesmo excluir a lista? Os arquivos serão movidos para a lixeira.</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Excluir tudo</translation>
    </message>
    <message>
        <source>Open File Location</source>
        <translation>Abrir local</translation>
    </message>
</context>
<context>
    <name>LoadingWd</name>
    <message>
        <source>Loading</source>
        <translation>Carregando</translation>
    </message>
</context>
<context>
    <name>LoginWindow</name>
    <message>
        <source>Login</source>
        <translation>Entrar</translation>
    </message>
    <message>
        <source>Log in</source>
        <translation>Entrar</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Senha</translation>
    </message>
    <message>
        <source>Remember password</source>
        <translation>Lembrar senha</translation>
    </message>
    <message>
        <source>Forgot password &gt;</source>
        <translation>Esqueceu a senha? &gt;</translation>
    </message>
    <message>
        <source>New here? Sign up  &gt;</source>
        <translation>Novo aqui? Cadastre-se  &gt;</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Logged in successfully</source>
        <translation>Login realizado</translation>
    </message>
    <message>
        <source>Failed to login.</source>
        <translation>Falha no login.</translation>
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
        <translation>Início</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Explorar</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Pesquisa</translation>
    </message>
    <message>
        <source>Products</source>
        <translation>Produtos</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Baixando</translation>
    </message>
    <message>
        <source>Erase Watermark</source>
        <translation>Remover marca d&apos;água</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>Baixados</translation>
    </message>
    <message>
        <source>Go to the website that interests you.</source>
        <translation>Acesse o site que lhe interessa.</translation>
    </message>
    <message>
        <source>Play the video or music you want to download.</source>
        <translation>Reproduza o vídeo ou a música que deseja baixar.</translation>
    </message>
    <message>
        <source>Play the video you want to download.</source>
        <translation>Reproduza o vídeo que deseja baixar.</translation>
    </message>
    <message>
        <source>Play the music or video you want to download.</source>
        <translation>Reproduza a música ou o vídeo que deseja baixar.</translation>
    </message>
    <message>
        <source>Click Download and select the quality.</source>
        <translation>Clique em Baixar e escolha a qualidade.</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Have question? Go to &lt;span style=&quot;text-decoration: underline;&quot;&gt;Help Center&lt;/span&gt; &amp;gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Dúvidas? Acesse a &lt;span style=&quot;text-decoration: underline;&quot;&gt;Central de ajuda&lt;/span&gt; &amp;gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Entrar</translation>
    </message>
</context>
<context>
    <name>MainTitleWd</name>
    <message>
        <source>Paste URL</source>
        <translation>Colar URL</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimizar</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Maximizar</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>Help Center</source>
        <translation>Central de ajuda</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Verificar atualizações</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Sobre o %1</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>Download engine %1</source>
        <translation>Mecanismo de download %1</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>&lt;html&gt;&lt;p&gt;Download in progress.&lt;br/&gt;Are you sure you want to quit? Some files may fail to download or retrieve data.&lt;/p&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;p&gt;Download em andamento.&lt;br/&gt;Deseja mesmo sair? Alguns arquivos ou dados podem não ser baixados.&lt;/p&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sim</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Não</translation>
    </message>
    <message>
        <source>Quit Anyway</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Keep Open</source>
        <translation>Manter aberto</translation>
    </message>
    <message>
        <source>Quit Now</source>
        <translation>Sair agora</translation>
    </message>
    <message numerus="yes">
        <source>Filing %n finished download(s) into the library before quitting…</source>
        <translation>
            <numerusform>Arquivando %n download concluído na biblioteca antes de sair…</numerusform>
            <numerusform>Arquivando %n downloads concluídos na biblioteca antes de sair…</numerusform>
        </translation>
    </message>
    <message>
        <source>Saving the download list before quitting…</source>
        <translation>Salvando a lista de downloads antes de sair…</translation>
    </message>
    <message>
        <source>Quit Now loses nothing: the next start finishes what is left.</source>
        <translation>&quot;Sair agora&quot; não perde nada: a próxima inicialização conclui o que faltar.</translation>
    </message>
    <message numerus="yes">
        <source>Another program is using Tunebrook&apos;s library file, so %n queued download(s) cannot be saved to it yet.
%1
Quitting now keeps them in a file beside it, and the next start saves them.</source>
        <translation>
            <numerusform>Outro programa está usando o arquivo da biblioteca do Tunebrook, então %n download na fila ainda não pode ser salvo nele.
%1
Sair agora o mantém em um arquivo ao lado, e a próxima inicialização o salva.</numerusform>
            <numerusform>Outro programa está usando o arquivo da biblioteca do Tunebrook, então %n downloads na fila ainda não podem ser salvos nele.
%1
Sair agora os mantém em um arquivo ao lado, e a próxima inicialização os salva.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n queued download(s) cannot be saved: %1.
%2
%3</source>
        <translation>
            <numerusform>%n download na fila não pode ser salvo: %1.
%2
%3</numerusform>
            <numerusform>%n downloads na fila não podem ser salvos: %1.
%2
%3</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Quitting now keeps them in a file beside it, and the next start that can write the library saves them.</source>
        <translation>
            <numerusform>Sair agora o mantém em um arquivo ao lado dele, e a próxima inicialização que puder gravar a biblioteca o salvará.</numerusform>
            <numerusform>Sair agora os mantém em um arquivo ao lado dele, e a próxima inicialização que puder gravar a biblioteca os salvará.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Quitting now loses them.</source>
        <translation>
            <numerusform>Sair agora faz com que ele se perca.</numerusform>
            <numerusform>Sair agora faz com que eles se percam.</numerusform>
        </translation>
    </message>
    <message>
        <source>the disk of the data folder is full or cannot be written</source>
        <translation>o disco da pasta de dados está cheio ou não pode ser gravado</translation>
    </message>
    <message>
        <source>Tunebrook may not write to the library file or its folder</source>
        <translation>O Tunebrook não tem permissão para gravar no arquivo da biblioteca nem na pasta dele</translation>
    </message>
    <message>
        <source>the library file is damaged</source>
        <translation>o arquivo da biblioteca está danificado</translation>
    </message>
    <message>
        <source>the library file refused them (%1)</source>
        <translation>o arquivo da biblioteca os recusou (%1)</translation>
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
        <translation>Alterar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Tentar novamente</translation>
    </message>
</context>
<context>
    <name>MultiCefBrowser</name>
    <message>
        <source>Refresh</source>
        <translation>Recarregar</translation>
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
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Como baixar&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Click here to download music &amp; video</source>
        <translation>Clique aqui para baixar músicas e vídeos</translation>
    </message>
    <message>
        <source>Fast Download button</source>
        <translation>Download rápido</translation>
    </message>
    <message>
        <source>Nothing to parse. Please play videos or audio files first.</source>
        <translation>Nada para analisar. Reproduza um vídeo ou áudio primeiro.</translation>
    </message>
    <message>
        <source>Authorize TikTok to unlock downloads of Favorites, Liked, and private videos.</source>
        <translation>Autorize o TikTok para baixar favoritos, vídeos curtidos e vídeos privados.</translation>
    </message>
    <message>
        <source>Authorize YouTube to unlock downloads of age-restricted videos, watch later, liked videos, and private content.</source>
        <translation>Autorize o YouTube para baixar vídeos com restrição de idade, Assistir mais tarde, vídeos curtidos e conteúdo privado.</translation>
    </message>
    <message>
        <source>Log in</source>
        <translation>Entrar</translation>
    </message>
    <message>
        <source>Certificate Not Trusted</source>
        <translation>Certificado não confiável</translation>
    </message>
    <message>
        <source>This site&apos;s certificate is not trusted, so the page was not opened.</source>
        <translation>O certificado deste site não é confiável, então a página não foi aberta.</translation>
    </message>
    <message>
        <source>Page Ended</source>
        <translation>Página encerrada</translation>
    </message>
    <message>
        <source>This page stopped working and was ended.</source>
        <translation>Esta página deixou de funcionar e foi encerrada.</translation>
    </message>
</context>
<context>
    <name>MusicHomePage</name>
    <message>
        <source>Home</source>
        <translation>Início</translation>
    </message>
    <message>
        <source>How to Download?</source>
        <translation>Como baixar?</translation>
    </message>
    <message>
        <source>Search by keywords or paste URL here</source>
        <translation>Pesquise por palavras-chave ou cole a URL aqui</translation>
    </message>
    <message>
        <source>Popular Sites</source>
        <translation>Sites populares</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;View All&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Ver tudo&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>View All</source>
        <translation>Ver tudo</translation>
    </message>
    <message>
        <source>Get a quick start guide to Tunebrook</source>
        <translation>Guia rápido do Tunebrook</translation>
    </message>
    <message>
        <source>Browse on YouTube</source>
        <translation>Explorar o YouTube</translation>
    </message>
    <message>
        <source>Get a quick start guide</source>
        <translation>Ver guia rápido</translation>
    </message>
    <message>
        <source>The home page could not load</source>
        <translation>Não foi possível carregar a página inicial</translation>
    </message>
    <message>
        <source>The server answered with error %1.</source>
        <translation>O servidor respondeu com o erro %1.</translation>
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
        <translation>Início</translation>
    </message>
</context>
<context>
    <name>MusicMoreWd</name>
    <message>
        <source>Play Music</source>
        <translation>Reproduzir música</translation>
    </message>
    <message>
        <source>Add to Playlist</source>
        <translation>Adicionar à playlist</translation>
    </message>
    <message>
        <source>Open file Location</source>
        <translation>Abrir local</translation>
    </message>
    <message>
        <source>View source link</source>
        <translation>Ver link de origem</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausar</translation>
    </message>
</context>
<context>
    <name>MusicOperateWd</name>
    <message>
        <source>Pause</source>
        <translation>Pausar</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Reproduzir</translation>
    </message>
    <message>
        <source>More operations</source>
        <translation>Mais opções</translation>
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
        <translation>Erro de rede</translation>
    </message>
    <message>
        <source>Please check your network 
connection.</source>
        <translation>Verifique sua conexão 
de rede.</translation>
    </message>
    <message>
        <source> Retry</source>
        <translation> Tentar novamente</translation>
    </message>
</context>
<context>
    <name>NetworkErrorCode</name>
    <message>
        <source>UNSUPPORTED PROTOCOL</source>
        <translation>PROTOCOLO NÃO SUPORTADO</translation>
    </message>
    <message>
        <source>FAILED INIT</source>
        <translation>FALHA NA INICIALIZAÇÃO</translation>
    </message>
    <message>
        <source>URL MALFORMAT</source>
        <translation>URL MALFORMADA</translation>
    </message>
    <message>
        <source>NOT BUILT IN</source>
        <translation>RECURSO NÃO INCLUÍDO</translation>
    </message>
    <message>
        <source>COULDNT RESOLVE PROXY</source>
        <translation>NÃO FOI POSSÍVEL RESOLVER O PROXY</translation>
    </message>
    <message>
        <source>COULDNT RESOLVE HOST</source>
        <translation>NÃO FOI POSSÍVEL RESOLVER O HOST</translation>
    </message>
    <message>
        <source>COULDNT CONNECT</source>
        <translation>NÃO FOI POSSÍVEL CONECTAR</translation>
    </message>
    <message>
        <source>WEIRD SERVER REPLY</source>
        <translation>RESPOSTA ESTRANHA DO SERVIDOR</translation>
    </message>
    <message>
        <source>REMOTE ACCESS DENIED</source>
        <translation>ACESSO REMOTO NEGADO</translation>
    </message>
    <message>
        <source>FTP ACCEPT FAILED</source>
        <translation>FALHA AO ACEITAR FTP</translation>
    </message>
    <message>
        <source>FTP WEIRD PASS REPLY</source>
        <translation>RESPOSTA PASS FTP ESTRANHA</translation>
    </message>
    <message>
        <source>FTP ACCEPT TIMEOUT</source>
        <translation>TEMPO ESGOTADO AO ACEITAR FTP</translation>
    </message>
    <message>
        <source>FTP WEIRD PASV REPLY</source>
        <translation>RESPOSTA PASV FTP ESTRANHA</translation>
    </message>
    <message>
        <source>FTP WEIRD 227 FORMAT</source>
        <translation>FORMATO FTP 227 ESTRANHO</translation>
    </message>
    <message>
        <source>FTP CANT GET HOST</source>
        <translation>NÃO FOI POSSÍVEL OBTER O HOST FTP</translation>
    </message>
    <message>
        <source>HTTP2 PROBLEM</source>
        <translation>PROBLEMA HTTP2</translation>
    </message>
    <message>
        <source>FTP COULDNT SET TYPE</source>
        <translation>NÃO FOI POSSÍVEL DEFINIR O TIPO FTP</translation>
    </message>
    <message>
        <source>PARTIAL FILE</source>
        <translation>ARQUIVO PARCIAL</translation>
    </message>
    <message>
        <source>FTP COULDNT RETR FILE</source>
        <translation>NÃO FOI POSSÍVEL OBTER O ARQUIVO FTP</translation>
    </message>
    <message>
        <source>OBSOLETE20</source>
        <translation>OBSOLETO20</translation>
    </message>
    <message>
        <source>QUOTE ERROR</source>
        <translation>ERRO DE QUOTE</translation>
    </message>
    <message>
        <source>HTTP RETURNED ERROR</source>
        <translation>O HTTP RETORNOU UM ERRO</translation>
    </message>
    <message>
        <source>WRITE ERROR</source>
        <translation>ERRO DE GRAVAÇÃO</translation>
    </message>
    <message>
        <source>OBSOLETE24</source>
        <translation>OBSOLETO24</translation>
    </message>
    <message>
        <source>UPLOAD FAILED</source>
        <translation>FALHA NO ENVIO</translation>
    </message>
    <message>
        <source>READ ERROR</source>
        <translation>ERRO DE LEITURA</translation>
    </message>
    <message>
        <source>OUT OF MEMORY</source>
        <translation>MEMÓRIA INSUFICIENTE</translation>
    </message>
    <message>
        <source>OPERATION TIMEDOUT</source>
        <translation>TEMPO DA OPERAÇÃO ESGOTADO</translation>
    </message>
    <message>
        <source>OBSOLETE29</source>
        <translation>OBSOLETO29</translation>
    </message>
    <message>
        <source>FTP PORT FAILED</source>
        <translation>FALHA NO PORT FTP</translation>
    </message>
    <message>
        <source>FTP COULDNT USE REST</source>
        <translation>NÃO FOI POSSÍVEL USAR REST FTP</translation>
    </message>
    <message>
        <source>OBSOLETE32</source>
        <translation>OBSOLETO32</translation>
    </message>
    <message>
        <source>RANGE ERROR</source>
        <translation>ERRO DE INTERVALO</translation>
    </message>
    <message>
        <source>HTTP POST ERROR</source>
        <translation>ERRO HTTP POST</translation>
    </message>
    <message>
        <source>SSL CONNECT ERROR</source>
        <translation>ERRO DE CONEXÃO SSL</translation>
    </message>
    <message>
        <source>BAD DOWNLOAD RESUME</source>
        <translation>RETOMADA DO DOWNLOAD INVÁLIDA</translation>
    </message>
    <message>
        <source>FILE COULDNT READ FILE</source>
        <translation>NÃO FOI POSSÍVEL LER O ARQUIVO</translation>
    </message>
    <message>
        <source>LDAP CANNOT BIND</source>
        <translation>NÃO FOI POSSÍVEL VINCULAR AO LDAP</translation>
    </message>
    <message>
        <source>LDAP SEARCH FAILED</source>
        <translation>FALHA NA PESQUISA LDAP</translation>
    </message>
    <message>
        <source>OBSOLETE40</source>
        <translation>OBSOLETO40</translation>
    </message>
    <message>
        <source>FUNCTION NOT FOUND</source>
        <translation>FUNÇÃO NÃO ENCONTRADA</translation>
    </message>
    <message>
        <source>ABORTED BY CALLBACK</source>
        <translation>INTERROMPIDO PELO CALLBACK</translation>
    </message>
    <message>
        <source>BAD FUNCTION ARGUMENT</source>
        <translation>ARGUMENTO DE FUNÇÃO INVÁLIDO</translation>
    </message>
    <message>
        <source>OBSOLETE44</source>
        <translation>OBSOLETO44</translation>
    </message>
    <message>
        <source>INTERFACE FAILED</source>
        <translation>FALHA NA INTERFACE</translation>
    </message>
    <message>
        <source>OBSOLETE46</source>
        <translation>OBSOLETO46</translation>
    </message>
    <message>
        <source>TOO MANY REDIRECTS</source>
        <translation>REDIRECIONAMENTOS DEMAIS</translation>
    </message>
    <message>
        <source>UNKNOWN OPTION</source>
        <translation>OPÇÃO DESCONHECIDA</translation>
    </message>
    <message>
        <source>TELNET OPTION SYNTAX</source>
        <translation>SINTAXE DE OPÇÃO TELNET</translation>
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
        <translation>NADA RECEBIDO</translation>
    </message>
    <message>
        <source>SSL ENGINE NOTFOUND</source>
        <translation>MECANISMO SSL NÃO ENCONTRADO</translation>
    </message>
    <message>
        <source>SSL ENGINE SETFAILED</source>
        <translation>FALHA AO DEFINIR O MECANISMO SSL</translation>
    </message>
    <message>
        <source>SEND ERROR</source>
        <translation>ERRO DE ENVIO</translation>
    </message>
    <message>
        <source>RECV ERROR</source>
        <translation>ERRO DE RECEBIMENTO</translation>
    </message>
    <message>
        <source>OBSOLETE57</source>
        <translation>OBSOLETO57</translation>
    </message>
    <message>
        <source>SSL CERTPROBLEM</source>
        <translation>PROBLEMA NO CERTIFICADO SSL</translation>
    </message>
    <message>
        <source>SSL CIPHER</source>
        <translation>ERRO DE CIFRA SSL</translation>
    </message>
    <message>
        <source>PEER FAILED VERIFICATION</source>
        <translation>FALHA NA VERIFICAÇÃO DO PAR</translation>
    </message>
    <message>
        <source>BAD CONTENT ENCODING</source>
        <translation>CODIFICAÇÃO DE CONTEÚDO INVÁLIDA</translation>
    </message>
    <message>
        <source>LDAP INVALID URL</source>
        <translation>URL LDAP INVÁLIDA</translation>
    </message>
    <message>
        <source>FILESIZE EXCEEDED</source>
        <translation>TAMANHO DO ARQUIVO EXCEDIDO</translation>
    </message>
    <message>
        <source>USE SSL FAILED</source>
        <translation>FALHA AO USAR SSL</translation>
    </message>
    <message>
        <source>SEND FAIL REWIND</source>
        <translation>FALHA AO REBOBINAR O ENVIO</translation>
    </message>
    <message>
        <source>SSL ENGINE INITFAILED</source>
        <translation>FALHA AO INICIALIZAR O MECANISMO SSL</translation>
    </message>
    <message>
        <source>LOGIN DENIED</source>
        <translation>LOGIN NEGADO</translation>
    </message>
    <message>
        <source>TFTP NOTFOUND</source>
        <translation>TFTP: ARQUIVO NÃO ENCONTRADO</translation>
    </message>
    <message>
        <source>TFTP PERM</source>
        <translation>TFTP: PERMISSÃO NEGADA</translation>
    </message>
    <message>
        <source>REMOTE DISK FULL</source>
        <translation>DISCO REMOTO CHEIO</translation>
    </message>
    <message>
        <source>TFTP ILLEGAL</source>
        <translation>TFTP: OPERAÇÃO ILEGAL</translation>
    </message>
    <message>
        <source>TFTP UNKNOWNID</source>
        <translation>TFTP: ID DE TRANSFERÊNCIA DESCONHECIDO</translation>
    </message>
    <message>
        <source>REMOTE FILE EXISTS</source>
        <translation>O ARQUIVO REMOTO JÁ EXISTE</translation>
    </message>
    <message>
        <source>TFTP NOSUCHUSER</source>
        <translation>TFTP: USUÁRIO INEXISTENTE</translation>
    </message>
    <message>
        <source>CONV FAILED</source>
        <translation>FALHA NA CONVERSÃO</translation>
    </message>
    <message>
        <source>CONV REQD</source>
        <translation>CONVERSÃO NECESSÁRIA</translation>
    </message>
    <message>
        <source>SSL CACERT BADFILE</source>
        <translation>ARQUIVO DE CERTIFICADO CA SSL INVÁLIDO</translation>
    </message>
    <message>
        <source>REMOTE FILE NOT FOUND</source>
        <translation>ARQUIVO REMOTO NÃO ENCONTRADO</translation>
    </message>
    <message>
        <source>SSH ERROR</source>
        <translation>ERRO SSH</translation>
    </message>
    <message>
        <source>SSL SHUTDOWN FAILED</source>
        <translation>FALHA AO ENCERRAR O SSL</translation>
    </message>
    <message>
        <source>SOCKET NOT READY</source>
        <translation>SOCKET NÃO ESTÁ PRONTO</translation>
    </message>
    <message>
        <source>SSL CRL BADFILE</source>
        <translation>ARQUIVO CRL SSL INVÁLIDO</translation>
    </message>
    <message>
        <source>SSL ISSUER ERROR</source>
        <translation>ERRO DO EMISSOR SSL</translation>
    </message>
    <message>
        <source>FTP PRET FAILED</source>
        <translation>FALHA NO PRET FTP</translation>
    </message>
    <message>
        <source>RTSP CSEQ ERROR</source>
        <translation>ERRO DE CSEQ RTSP</translation>
    </message>
    <message>
        <source>RTSP SESSION ERROR</source>
        <translation>ERRO DE SESSÃO RTSP</translation>
    </message>
    <message>
        <source>FTP BAD FILE LIST</source>
        <translation>LISTA DE ARQUIVOS FTP INVÁLIDA</translation>
    </message>
    <message>
        <source>CHUNK FAILED</source>
        <translation>FALHA NO BLOCO</translation>
    </message>
    <message>
        <source>NO CONNECTION AVAILABLE</source>
        <translation>NENHUMA CONEXÃO DISPONÍVEL</translation>
    </message>
    <message>
        <source>SSL PINNED PUBKEY NOT MATCH</source>
        <translation>A CHAVE PÚBLICA SSL FIXADA NÃO CORRESPONDE</translation>
    </message>
    <message>
        <source>SSL INVALIDCERTSTATUS</source>
        <translation>STATUS DO CERTIFICADO SSL INVÁLIDO</translation>
    </message>
    <message>
        <source>HTTP2 STREAM ERROY</source>
        <translation>ERRO DE FLUXO HTTP2</translation>
    </message>
    <message>
        <source>RECURSIVE API CALL</source>
        <translation>CHAMADA DE API RECURSIVA</translation>
    </message>
    <message>
        <source>AUTH ERROR</source>
        <translation>ERRO DE AUTENTICAÇÃO</translation>
    </message>
    <message>
        <source>HTTP3 PROBLEM</source>
        <translation>PROBLEMA HTTP3</translation>
    </message>
    <message>
        <source>QUIC CONNECT ERROR</source>
        <translation>ERRO DE CONEXÃO QUIC</translation>
    </message>
    <message>
        <source>OPEN FILE ERROR</source>
        <translation>ERRO AO ABRIR O ARQUIVO</translation>
    </message>
    <message>
        <source>INTENEL ERROR</source>
        <translation>ERRO INTERNO</translation>
    </message>
    <message>
        <source>DOWNLOAD ERROR</source>
        <translation>ERRO DE DOWNLOAD</translation>
    </message>
    <message>
        <source>PARSE URL ERROR</source>
        <translation>ERRO AO ANALISAR A URL</translation>
    </message>
    <message>
        <source>HTTP INVALID REQUEST</source>
        <translation>HTTP: SOLICITAÇÃO INVÁLIDA</translation>
    </message>
    <message>
        <source>HTTP UNAUTHORIZED</source>
        <translation>HTTP: NÃO AUTORIZADO</translation>
    </message>
    <message>
        <source>HTTP ACCESS FORBIDDEN</source>
        <translation>HTTP: ACESSO PROIBIDO</translation>
    </message>
    <message>
        <source>HTTP FILE NOT FOUND</source>
        <translation>HTTP: ARQUIVO NÃO ENCONTRADO</translation>
    </message>
    <message>
        <source>HTTP RESOURCE FORBIDDEN</source>
        <translation>HTTP: RECURSO PROIBIDO</translation>
    </message>
    <message>
        <source>HTTP UNACCEPTABLE</source>
        <translation>HTTP: NÃO ACEITÁVEL</translation>
    </message>
    <message>
        <source>HTTP PROXY AUTHENTICATION REQUIRED</source>
        <translation>HTTP: AUTENTICAÇÃO DE PROXY NECESSÁRIA</translation>
    </message>
    <message>
        <source>HTTP NEVER AVAILABLE</source>
        <translation>HTTP: NÃO ESTÁ MAIS DISPONÍVEL</translation>
    </message>
    <message>
        <source>HTTP PREREQUISITE FAILURE</source>
        <translation>HTTP: FALHA NA PRÉ-CONDIÇÃO</translation>
    </message>
    <message>
        <source>HTTP REQUEST URI TOO LONG</source>
        <translation>HTTP: URI DA SOLICITAÇÃO MUITO LONGO</translation>
    </message>
    <message>
        <source>HTTP INTERNAL SERVER ERROR</source>
        <translation>HTTP: ERRO INTERNO DO SERVIDOR</translation>
    </message>
    <message>
        <source>HTTP SERVER DOES NOT SUPPORT THE REQUEST</source>
        <translation>HTTP: O SERVIDOR NÃO SUPORTA A SOLICITAÇÃO</translation>
    </message>
    <message>
        <source>HTTP GATEWAY ERROR</source>
        <translation>HTTP: ERRO DE GATEWAY</translation>
    </message>
    <message>
        <source>HTTP CANNOT GET SERVICE</source>
        <translation>HTTP: SERVIÇO INDISPONÍVEL</translation>
    </message>
    <message>
        <source>UNKNOWN</source>
        <translation>DESCONHECIDO</translation>
    </message>
    <message>
        <source>DISK FULL</source>
        <translation>DISCO CHEIO</translation>
    </message>
    <message>
        <source>NOTHING TO PARSE</source>
        <translation>NADA PARA ANALISAR</translation>
    </message>
    <message>
        <source>NOT MEDIA</source>
        <translation>NÃO É MÍDIA</translation>
    </message>
    <message>
        <source>THE LIST HAS NO ENTRIES TO DOWNLOAD</source>
        <translation>A LISTA NÃO TEM ENTRADAS PARA BAIXAR</translation>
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
        <translation>Nenhum arquivo ainda</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Please try to search keywords or paste URL from &lt;span style=&quot;text-decoration: underline; color:%1;&quot;&gt;Home&lt;/span&gt; to download files.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Pesquise palavras-chave ou cole uma URL no &lt;span style=&quot;text-decoration: underline; color:%1;&quot;&gt;Início&lt;/span&gt; para baixar arquivos.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot;font-family: &apos;Poppins&apos;, &apos;Microsoft YaHei&apos;; font-size: 14px;&quot;&gt;If you can&apos;t find the downloaded file, you can check on &lt;span style=&quot;text-decoration: underline; color:%1; font-family: &apos;Poppins&apos;, &apos;Microsoft YaHei&apos;; font-size: 16px;&quot;&gt;Downloaded&lt;/span&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot;font-family: &apos;Poppins&apos;, &apos;Microsoft YaHei&apos;; font-size: 14px;&quot;&gt;Se não encontrar o arquivo baixado, verifique em &lt;span style=&quot;text-decoration: underline; color:%1; font-family: &apos;Poppins&apos;, &apos;Microsoft YaHei&apos;; font-size: 16px;&quot;&gt;Baixados&lt;/span&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>NoValidUrlDetected</name>
    <message>
        <source>Update</source>
        <translation>Atualizar</translation>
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
        <translation>O site responde muito devagar.</translation>
    </message>
    <message>
        <source>The site did not answer in time.</source>
        <translation>O site não respondeu a tempo.</translation>
    </message>
    <message>
        <source>The server closed the connection</source>
        <translation>O servidor fechou a conexão</translation>
    </message>
    <message>
        <source>The site is busy.</source>
        <translation>O site está sobrecarregado.</translation>
    </message>
    <message>
        <source>The site could not be reached.</source>
        <translation>Não foi possível acessar o site.</translation>
    </message>
</context>
<context>
    <name>ParseWindow</name>
    <message>
        <source>Parse URL</source>
        <translation>Analisar URL</translation>
    </message>
    <message>
        <source>Select Save Location</source>
        <translation>Escolher local</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Please use a valid URL</source>
        <translation>Use uma URL válida</translation>
    </message>
    <message>
        <source>Please do not download repeatedly</source>
        <translation>Não baixe repetidamente</translation>
    </message>
</context>
<context>
    <name>PasteTips</name>
    <message>
        <source>Paste Tips</source>
        <translation>Dicas para colar</translation>
    </message>
    <message>
        <source>Got it</source>
        <translation>Entendi</translation>
    </message>
    <message>
        <source>No valid URL detected. </source>
        <translation>Nenhuma URL válida detectada. </translation>
    </message>
    <message>
        <source>Copy a music or video link, and click &quot;+&quot; to paste.</source>
        <translation>Copie um link de música ou vídeo e clique em &quot;+&quot; para colar.</translation>
    </message>
</context>
<context>
    <name>PasteUrlDialog</name>
    <message>
        <source>Parse Window</source>
        <translation>Colar URL</translation>
    </message>
    <message>
        <source>Paste the URL to Download</source>
        <translation>Cole a URL para baixar</translation>
    </message>
    <message>
        <source>Paste URLs one per line. And press Enter to add more URLs.</source>
        <translation>Uma URL por linha. Pressione Enter para adicionar mais.</translation>
    </message>
    <message>
        <source>Download as</source>
        <translation>Baixar como</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Qualidade</translation>
    </message>
    <message>
        <source>Subtitles/Lyrics</source>
        <translation>Legendas/letras</translation>
    </message>
    <message>
        <source>Audio Track</source>
        <translation>Faixa de áudio</translation>
    </message>
    <message>
        <source>File Location</source>
        <translation>Local do arquivo</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Alterar</translation>
    </message>
    <message>
        <source>Auto-detect URL on clipboard  </source>
        <translation>Detectar URL na área de transferência  </translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Baixar</translation>
    </message>
    <message>
        <source>Parse URL</source>
        <translation>Analisar URL</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Melhor</translation>
    </message>
    <message>
        <source>If the selected quality is unavailable, files will be saved in the most similar quality present.</source>
        <translation>Se a qualidade escolhida não estiver disponível, será usada a mais próxima.</translation>
    </message>
    <message>
        <source>No valid URL</source>
        <translation>Nenhuma URL válida</translation>
    </message>
    <message>
        <source>Select Save Location</source>
        <translation>Escolher local</translation>
    </message>
    <message>
        <source>The site is busy. The download will wait until it answers.</source>
        <translation>O site está sobrecarregado. O download aguardará até que ele responda.</translation>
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
        <translation>Nenhuma música</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Próxima</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Playlist</source>
        <translation>Playlist</translation>
    </message>
    <message>
        <source>M4A audio is not supported on %1</source>
        <translation>Áudio M4A não é compatível com %1</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausar</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Reproduzir</translation>
    </message>
    <message>
        <source>Loop</source>
        <translation>Repetir tudo</translation>
    </message>
    <message>
        <source>Shuffle</source>
        <translation>Aleatório</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Repetir</translation>
    </message>
    <message>
        <source>Cannot play &quot;%1&quot;: %2</source>
        <translation>Não é possível reproduzir &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>o arquivo não existe</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>o arquivo está vazio</translation>
    </message>
    <message>
        <source>the file could not be decoded</source>
        <translation>não foi possível decodificar o arquivo</translation>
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
        <translation>Fila de reprodução</translation>
    </message>
    <message>
        <source>0 songs in the playlist</source>
        <translation>0 músicas na playlist</translation>
    </message>
    <message>
        <source>Empty the List</source>
        <translation>Esvaziar lista</translation>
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
        <translation>Este vídeo faz parte de uma playlist. Deseja mostrar a playlist inteira ou só o clipe?</translation>
    </message>
    <message>
        <source>Download Playlist</source>
        <translation>Baixar playlist</translation>
    </message>
    <message>
        <source>Download Clip</source>
        <translation>Baixar clipe</translation>
    </message>
    <message>
        <source>Some links are individual videos within a playlist. Would you like to download the whole playlist or only the clip?</source>
        <translation>Alguns links são vídeos de uma playlist. Deseja baixar a playlist inteira ou só o clipe?</translation>
    </message>
</context>
<context>
    <name>PlaylistWd</name>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Empty the List</source>
        <translation>Esvaziar lista</translation>
    </message>
    <message>
        <source>Do you really want to empty the play queue?</source>
        <translation>Deseja mesmo esvaziar a fila de reprodução?</translation>
    </message>
    <message>
        <source>Empty</source>
        <translation>Esvaziar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message numerus="yes">
        <source>%n songs in the playlist</source>
        <translation>
            <numerusform>%n música na playlist</numerusform>
            <numerusform>%n músicas na playlist</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ProgramEntry</name>
    <message>
        <source>Your library was damaged and could not be read, so Tunebrook started a new, empty one. The damaged file was kept as:
%1</source>
        <translation>Sua biblioteca estava danificada e não pôde ser lida, então o Tunebrook criou uma nova, vazia. O arquivo danificado foi mantido como:
%1</translation>
    </message>
    <message>
        <source>Tunebrook cannot use your library (%1), so nothing will be saved until it is restarted. The file was left as it is.</source>
        <translation>O Tunebrook não pode usar sua biblioteca (%1), então nada será salvo até reiniciá-lo. O arquivo foi mantido como está.</translation>
    </message>
    <message>
        <source>The disk of Tunebrook&apos;s data folder is full, so new downloads cannot be saved to your library. They are kept and saved as soon as space is freed; if Tunebrook is closed before that, they are lost.
Data folder: %1</source>
        <translation>O disco da pasta de dados do Tunebrook está cheio, então os novos downloads não podem ser salvos na sua biblioteca. Eles são mantidos e salvos assim que houver espaço; se o Tunebrook for fechado antes disso, serão perdidos.
Pasta de dados: %1</translation>
    </message>
    <message>
        <source>Tunebrook is still running or closing and does not respond, so it cannot be started again now. Wait a moment and try again; if this message returns, end the old Tunebrook process.</source>
        <translation>O Tunebrook ainda está aberto ou sendo fechado e não responde, por isso não pode ser iniciado de novo agora. Aguarde um momento e tente novamente; se esta mensagem voltar, encerre o processo antigo do Tunebrook.</translation>
    </message>
</context>
<context>
    <name>ProxyFailure</name>
    <message>
        <source>Proxy %1 refused the user name or password (%2)</source>
        <translation>O proxy %1 recusou o usuário ou a senha (%2)</translation>
    </message>
    <message>
        <source>Proxy %1 refused the connection (%2)</source>
        <translation>O proxy %1 recusou a conexão (%2)</translation>
    </message>
    <message>
        <source>Proxy %1 cannot be reached (%2)</source>
        <translation>Proxy %1 inacessível (%2)</translation>
    </message>
</context>
<context>
    <name>QCefDownloadItem</name>
    <message>
        <source>Save File</source>
        <translation>Salvar arquivo</translation>
    </message>
    <message>
        <source>there is no room left on the disk</source>
        <translation>não há espaço livre no disco</translation>
    </message>
    <message>
        <source>the file is too large for the disk</source>
        <translation>o arquivo é grande demais para o disco</translation>
    </message>
    <message>
        <source>the folder cannot be written to</source>
        <translation>não é possível gravar na pasta</translation>
    </message>
    <message>
        <source>the file name is too long</source>
        <translation>o nome do arquivo é longo demais</translation>
    </message>
    <message>
        <source>the file was blocked</source>
        <translation>o arquivo foi bloqueado</translation>
    </message>
    <message>
        <source>the connection was lost</source>
        <translation>a conexão foi perdida</translation>
    </message>
    <message>
        <source>the connection timed out</source>
        <translation>a conexão expirou</translation>
    </message>
    <message>
        <source>the server cannot be reached</source>
        <translation>não é possível acessar o servidor</translation>
    </message>
    <message>
        <source>the server refused it</source>
        <translation>o servidor recusou</translation>
    </message>
    <message>
        <source>the server did not send it</source>
        <translation>o servidor não o enviou</translation>
    </message>
    <message>
        <source>the file could not be saved</source>
        <translation>não foi possível salvar o arquivo</translation>
    </message>
    <message>
        <source>the download stopped</source>
        <translation>o download parou</translation>
    </message>
</context>
<context>
    <name>QCefView</name>
    <message>
        <source>The page could not be loaded.</source>
        <translation>Não foi possível carregar a página.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>clear now&gt;</source>
        <translation>limpar agora&gt;</translation>
    </message>
    <message>
        <source>of cache</source>
        <translation>de cache</translation>
    </message>
</context>
<context>
    <name>QuestionDialog</name>
    <message>
        <source>Question Text?</source>
        <translation>Pergunta?</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Não</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sim</translation>
    </message>
</context>
<context>
    <name>ReportAnIssue</name>
    <message>
        <source>Report an issue</source>
        <translation>Relatar um problema</translation>
    </message>
    <message>
        <source>If the download fails, please report the issue to us. </source>
        <translation>Se o download falhar, relate o problema para nós. </translation>
    </message>
    <message>
        <source>The report will be sent to the support team</source>
        <translation>O relatório será enviado à equipe de suporte</translation>
    </message>
    <message>
        <source>Describe the issue in detail (max. 1,000 characters)</source>
        <translation>Descreva o problema em detalhes (máx. 1.000 caracteres)</translation>
    </message>
    <message>
        <source>Write down your question (Not required)</source>
        <translation>Escreva sua pergunta (opcional)</translation>
    </message>
    <message>
        <source>Please leave your contact email address</source>
        <translation>Informe seu e-mail de contato</translation>
    </message>
    <message>
        <source>Enter your Email (Required)</source>
        <translation>Seu e-mail (obrigatório)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>Email can&apos;t be empty.</source>
        <translation>O e-mail não pode ficar vazio.</translation>
    </message>
    <message>
        <source>Please enter a valid email address.</source>
        <translation>Digite um e-mail válido.</translation>
    </message>
    <message>
        <source>Network error. Please try again.</source>
        <translation>Erro de rede. Tente novamente.</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Enviado</translation>
    </message>
</context>
<context>
    <name>RequestLoginWd</name>
    <message>
        <source>Authorize TikTok to enable in-app search and unlock downloads</source>
        <translation>Autorize o TikTok para ativar a pesquisa no app e liberar downloads</translation>
    </message>
    <message>
        <source>of favorites, liked videos, and private content.</source>
        <translation>de favoritos, vídeos curtidos e conteúdo privado.</translation>
    </message>
    <message>
        <source>You can only download your own Favorites.</source>
        <translation>Você só pode baixar seus próprios favoritos.</translation>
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
        <translation>Este conteúdo é privado ou está indisponível</translation>
    </message>
    <message>
        <source>Please authorize to unlock downloads of age-restricted</source>
        <translation>Autorize para liberar downloads de vídeos com restrição de idade,</translation>
    </message>
    <message>
        <source>videos, Watch Later, Liked videos, and other private content.</source>
        <translation>Assistir mais tarde, vídeos curtidos e outros conteúdos privados.</translation>
    </message>
    <message>
        <source>After logging in, please search again to access the content.</source>
        <translation>Depois de entrar, pesquise novamente para acessar o conteúdo.</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Entrar</translation>
    </message>
    <message>
        <source>No access to this content</source>
        <translation>Sem acesso a este conteúdo</translation>
    </message>
    <message>
        <source>Please kindly ask the uploader to grant you access, and</source>
        <translation>Peça a quem enviou o vídeo que lhe dê acesso,</translation>
    </message>
    <message>
        <source>then you can download it.</source>
        <translation>e então você poderá baixá-lo.</translation>
    </message>
</context>
<context>
    <name>SearchFormatColumns</name>
    <message>
        <source>Original Audio</source>
        <translation>Áudio original</translation>
    </message>
</context>
<context>
    <name>SearchHome</name>
    <message>
        <source>Search by song, artist, album, and lyrics.</source>
        <translation>Pesquise por música, artista, álbum ou letra.</translation>
    </message>
    <message>
        <source>Copy a music or video link, and click &quot;+ Paste URL&quot; to download.</source>
        <translation>Copie um link de música ou vídeo e clique em &quot;+ Colar URL&quot; para baixar.</translation>
    </message>
    <message>
        <source>Search by username, hashtag, or any term related to the topic you are interested in.</source>
        <translation>Pesquise por nome de usuário, hashtag ou qualquer termo do assunto que lhe interessa.</translation>
    </message>
    <message>
        <source>Copy a TikTok URL, and click &quot;+ Paste&quot; to download.</source>
        <translation>Copie uma URL do TikTok e clique em &quot;+ Colar&quot; para baixar.</translation>
    </message>
    <message>
        <source>Search for any video you want to download.</source>
        <translation>Pesquise qualquer vídeo que deseja baixar.</translation>
    </message>
    <message>
        <source>Copy a video or music link, and click &quot;+ Paste URL&quot; to download.</source>
        <translation>Copie um link de vídeo ou música e clique em &quot;+ Colar URL&quot; para baixar.</translation>
    </message>
    <message>
        <source>Copy a video link, and click &quot;+ Paste URL&quot; to download.</source>
        <translation>Copie um link de vídeo e clique em &quot;+ Colar URL&quot; para baixar.</translation>
    </message>
    <message>
        <source>Search for any content you want to download.</source>
        <translation>Pesquise qualquer conteúdo que deseja baixar.</translation>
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
        <translation>Alterar </translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Baixar</translation>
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
        <translation>Baixar</translation>
    </message>
    <message>
        <source>Failed to add.</source>
        <translation>Falha ao adicionar.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Change saved Folder</source>
        <translation>Alterar pasta</translation>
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
        <translation>Áudio</translation>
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
        <translation>Vídeo</translation>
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
        <translation>Baixar</translation>
    </message>
    <message>
        <source>The video has multiple language versions (audio tracks). Just choose your preferred one.</source>
        <translation>O vídeo tem várias versões de idioma (faixas de áudio). Escolha a sua preferida.</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Melhor</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Entrar</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Tentar novamente</translation>
    </message>
    <message>
        <source>Failed to add.</source>
        <translation>Falha ao adicionar.</translation>
    </message>
    <message>
        <source>Change saved Folder</source>
        <translation>Alterar pasta</translation>
    </message>
    <message>
        <source>In library</source>
        <translation>Na biblioteca</translation>
    </message>
    <message numerus="yes">
        <source>%n tracks</source>
        <translation>
            <numerusform>%n faixa</numerusform>
            <numerusform>%n faixas</numerusform>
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
        <translation>Tentar novamente</translation>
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
        <translation>Histórico de pesquisa</translation>
    </message>
    <message>
        <source>Search History List</source>
        <translation>Histórico de pesquisa</translation>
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
        <translation>Nenhum resultado encontrado</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Please try different keywords or &lt;span style=&quot;color: %1;&quot;&gt;contact us &amp;gt;&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Tente outras palavras-chave ou &lt;span style=&quot;color: %1;&quot;&gt;fale conosco &amp;gt;&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
        <translation>Nenhum resultado encontrado</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;You&apos;ve entered an invalid URL or the site is not supported. &lt;br/&gt;Please enter some words to try again or &lt;span style=&quot;color: %1;&quot;&gt;contact us &amp;gt;&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;A URL é inválida ou o site não é compatível. &lt;br/&gt;Tente com palavras-chave ou &lt;span style=&quot;color: %1;&quot;&gt;fale conosco &amp;gt;&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>This channel has no videos.</source>
        <translation>Este canal não tem vídeos.</translation>
    </message>
    <message>
        <source>This user has not published any videos.</source>
        <translation>Este usuário não publicou vídeos.</translation>
    </message>
    <message>
        <source>This user&apos;s liked videos are private or empty.</source>
        <translation>Os vídeos curtidos deste usuário são privados ou não existem.</translation>
    </message>
    <message>
        <source>This user&apos;s favorites are empty.</source>
        <translation>Os favoritos deste usuário estão vazios.</translation>
    </message>
</context>
<context>
    <name>SearchPage</name>
    <message>
        <source>Selected</source>
        <translation>Selecionados</translation>
    </message>
    <message>
        <source>Some videos fail to load.</source>
        <translation>Alguns vídeos não foram carregados.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Tentar novamente</translation>
    </message>
    <message>
        <source>Show all &gt;</source>
        <translation>Ver tudo &gt;</translation>
    </message>
    <message>
        <source>No more results</source>
        <translation>Não há mais resultados</translation>
    </message>
    <message>
        <source>Files are already downloaded.</source>
        <translation>Os arquivos já foram baixados.</translation>
    </message>
    <message>
        <source>Select to download.</source>
        <translation>Selecione para baixar.</translation>
    </message>
    <message>
        <source> views</source>
        <translation> visualizações</translation>
    </message>
    <message>
        <source>Download Hashtag</source>
        <translation>Baixar hashtag</translation>
    </message>
    <message>
        <source>Download Playlist</source>
        <translation>Baixar playlist</translation>
    </message>
    <message>
        <source>Authorize TikTok to enable in-app search and unlock</source>
        <translation>Autorize o TikTok para ativar a pesquisa no app e liberar downloads</translation>
    </message>
    <message>
        <source>of Favorites, Liked, and private videos.</source>
        <translation>de favoritos, vídeos curtidos e vídeos privados.</translation>
    </message>
    <message>
        <source>Log into your TikTok Account to Search</source>
        <translation>Entre na sua conta do TikTok para pesquisar</translation>
    </message>
    <message>
        <source>Download requires login to the source site.</source>
        <translation>O download exige login no site de origem.</translation>
    </message>
    <message>
        <source>This content is private or unavailable</source>
        <translation>Este conteúdo é privado ou está indisponível</translation>
    </message>
    <message>
        <source>Jamendo search is not set up</source>
        <translation>A pesquisa do Jamendo não está configurada</translation>
    </message>
    <message>
        <source>It needs a Jamendo client id of your own: see the README.</source>
        <translation>É preciso ter seu próprio ID de cliente do Jamendo: veja o README.</translation>
    </message>
    <message>
        <source>Search failed</source>
        <translation>A pesquisa falhou</translation>
    </message>
    <message>
        <source>The site&apos;s server failed (error %1).</source>
        <translation>O servidor do site falhou (erro %1).</translation>
    </message>
    <message>
        <source>The site could not be reached.</source>
        <translation>Não foi possível acessar o site.</translation>
    </message>
    <message>
        <source>%1 videos</source>
        <translation>%1 vídeos</translation>
    </message>
    <message>
        <source>%1 posts</source>
        <translation>%1 publicações</translation>
    </message>
    <message>
        <source>%1 photos</source>
        <translation>%1 fotos</translation>
    </message>
    <message>
        <source>%1 clips</source>
        <translation>%1 clipes</translation>
    </message>
    <message>
        <source>Files are already being downloaded.</source>
        <translation>Os arquivos já estão sendo baixados.</translation>
    </message>
    <message>
        <source>Files are already downloaded or being downloaded.</source>
        <translation>Os arquivos já foram baixados ou estão sendo baixados.</translation>
    </message>
</context>
<context>
    <name>SearchPhotoSaver</name>
    <message>
        <source>Change saved Folder</source>
        <translation>Alterar pasta</translation>
    </message>
    <message>
        <source>Please check your network connection</source>
        <translation>Verifique sua conexão de rede</translation>
    </message>
    <message>
        <source>Download failed, please try again</source>
        <translation>Falha no download, tente novamente</translation>
    </message>
    <message>
        <source>Photo Added to local folder: </source>
        <translation>Foto adicionada à pasta local: </translation>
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
        <translation>Filtros</translation>
    </message>
    <message>
        <source>Batch Download</source>
        <translation>Download em lote</translation>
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
        <translation>Download em lote</translation>
    </message>
    <message>
        <source>Filters</source>
        <translation>Filtros</translation>
    </message>
    <message>
        <source>Download Playlist</source>
        <translation>Baixar playlist</translation>
    </message>
    <message>
        <source>Download Channel</source>
        <translation>Baixar canal</translation>
    </message>
    <message>
        <source>Download Account</source>
        <translation>Baixar conta</translation>
    </message>
</context>
<context>
    <name>SettingAccountPage</name>
    <message>
        <source>Account</source>
        <translation>Conta</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Senha</translation>
    </message>
</context>
<context>
    <name>SignupWindow</name>
    <message>
        <source>Parse Window</source>
        <translation>Cadastro</translation>
    </message>
    <message>
        <source>Sign Up</source>
        <translation>Cadastrar-se</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Senha</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Nome de usuário</translation>
    </message>
    <message>
        <source>Sign up for Free</source>
        <translation>Cadastre-se grátis</translation>
    </message>
    <message>
        <source>By signing up, you agree to our Term of Use.</source>
        <translation>Ao se cadastrar, você aceita nossos Termos de Uso.</translation>
    </message>
    <message>
        <source>Already have an account? Log in &gt;</source>
        <translation>Já tem uma conta? Entrar &gt;</translation>
    </message>
    <message>
        <source>Sign up successfully.</source>
        <translation>Cadastro realizado.</translation>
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
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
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
        <translation>Encerrar o download da transmissão ao vivo?</translation>
    </message>
    <message>
        <source>Don&apos;t remind me again.</source>
        <translation>Não perguntar novamente.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
</context>
<context>
    <name>TabHeadBtnContainerWd</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Open a new tab&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Abrir nova aba&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
        <translation>Todos os sites</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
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
        <translation>Pesquisar ou colar URL</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Paste URL&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Colar URL&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Paste URL</source>
        <translation>Colar URL</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Entrar</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Account&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Conta&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Help&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Ajuda&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Menu&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Menu&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Minimize&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Minimizar&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333;&quot;&gt;Maximize&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333;&quot;&gt;Maximizar&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Close&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Fechar&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>TranslateHelpDialog</name>
    <message>
        <source>Can you help us translate %1?</source>
        <translation>Pode nos ajudar a traduzir o %1?</translation>
    </message>
    <message>
        <source>Send Email</source>
        <translation>Enviar e-mail</translation>
    </message>
    <message>
        <source>Thank you for your interest in %1. It has been our goal to make our software as accessible as possible so that people who don&apos;t speak English can use it.</source>
        <translation>Obrigado pelo interesse no %1. Nosso objetivo é tornar o programa o mais acessível possível, inclusive para quem não fala inglês.</translation>
    </message>
    <message>
        <source>It&apos;s an honor to have a community of translators that enjoy helping others to understand it. We would be happy to see %1 in your language.</source>
        <translation>É uma honra ter uma comunidade de tradutores que gosta de ajudar os outros. Adoraríamos ver o %1 no seu idioma.</translation>
    </message>
    <message>
        <source>How to join us?</source>
        <translation>Como participar?</translation>
    </message>
    <message>
        <source>1. Send an email to our support team for the UI copywriting.
2. Translate and send it back to us.</source>
        <translation>1. Envie um e-mail à nossa equipe de suporte para receber os textos.
2. Traduza-os e envie-os de volta para nós.</translation>
    </message>
</context>
<context>
    <name>UcNormalLicense</name>
    <message>
        <source>User</source>
        <translation>Usuário</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>email@email</source>
        <translation>email@email</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>Alterar senha</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Conta</translation>
    </message>
</context>
<context>
    <name>Upgrade</name>
    <message>
        <source>You&apos;re on the latest version %1</source>
        <translation>Você já tem a versão mais recente %1</translation>
    </message>
</context>
<context>
    <name>Upgrade10Dlg</name>
    <message>
        <source>Update</source>
        <translation>Atualizar</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>Atualização disponível</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;b&gt;Release Notes:&lt;/b&gt;&lt;/p&gt;&lt;p&gt;&lt;b&gt;1. &lt;/b&gt;&lt;/p&gt;&lt;p&gt;&lt;b&gt;2.&lt;/b&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;b&gt;Novidades:&lt;/b&gt;&lt;/p&gt;&lt;p&gt;&lt;b&gt;1. &lt;/b&gt;&lt;/p&gt;&lt;p&gt;&lt;b&gt;2.&lt;/b&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Agora não</translation>
    </message>
    <message>
        <source>A new version %1 is available. Would you like to update now?</source>
        <translation>A versão %1 está disponível. Deseja atualizar agora?</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;font-family:&apos;Poppins&apos;; font-size:14px;&quot;&gt;A new version 10.0.0 is available. Would you like to update now?&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;font-family:&apos;Poppins&apos;; font-size:14px;&quot;&gt;A versão 10.0.0 está disponível. Deseja atualizar agora?&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>UpgradeChecking</name>
    <message>
        <source>Check for Updates</source>
        <translation>Verificar atualizações</translation>
    </message>
    <message>
        <source>Checking for updates...</source>
        <translation>Verificando atualizações...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>UpgradeFailed10Dlg</name>
    <message>
        <source>Update</source>
        <translation>Atualizar</translation>
    </message>
    <message>
        <source>Update check failed</source>
        <translation>Falha ao verificar atualizações</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Click here to download &gt;</source>
        <translation>Clique aqui para baixar &gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;font-family:&apos;Poppins&apos;; font-size:14px;&quot;&gt;Please try again, or you can manually download updates from our website.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;font-family:&apos;Poppins&apos;; font-size:14px;&quot;&gt;Tente novamente ou baixe a atualização em nosso site.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>UpgradeForce10Dlg</name>
    <message>
        <source>Upgrade Dialog</source>
        <translation>Atualização</translation>
    </message>
    <message>
        <source>Update Required</source>
        <translation>Atualização obrigatória</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;b&gt;Release Notes:&lt;/b&gt;&lt;/p&gt;&lt;p&gt;&lt;b&gt;1. &lt;/b&gt;&lt;/p&gt;&lt;p&gt;&lt;b&gt;2.&lt;/b&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;b&gt;Novidades:&lt;/b&gt;&lt;/p&gt;&lt;p&gt;&lt;b&gt;1. &lt;/b&gt;&lt;/p&gt;&lt;p&gt;&lt;b&gt;2.&lt;/b&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Atualizar</translation>
    </message>
    <message>
        <source>Exit will close %1 and stop update. 
Are you sure you want to exit?</source>
        <translation>Sair fechará o %1 e interromperá a atualização. 
Deseja mesmo sair?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sim</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Não</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;font-family:&apos;Poppins&apos;; font-size:14px;&quot;&gt;You are using an outdated version. Please update now to continue. It only takes a few moments.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;font-family:&apos;Poppins&apos;; font-size:14px;&quot;&gt;Você está usando uma versão desatualizada. Atualize agora para continuar; leva só alguns instantes.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>UpgradeLatestVersion</name>
    <message>
        <source>Update Completed</source>
        <translation>Atualização concluída</translation>
    </message>
    <message>
        <source>You&apos;re up to date!</source>
        <translation>Tudo atualizado!</translation>
    </message>
    <message>
        <source>You&apos;re on the latest version 10.0.1</source>
        <translation>Você já tem a versão mais recente 10.0.1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>You&apos;re on the latest version %1</source>
        <translation>Você já tem a versão mais recente %1</translation>
    </message>
</context>
<context>
    <name>UpgradeProgress10Dlg</name>
    <message>
        <source>Update</source>
        <translation>Atualizar</translation>
    </message>
</context>
<context>
    <name>UpgradeProgressForce10Dlg</name>
    <message>
        <source>Upgrade Dialog</source>
        <translation>Atualização</translation>
    </message>
</context>
<context>
    <name>UpgradeProgressForm</name>
    <message>
        <source>Downloading Updates</source>
        <translation>Baixando atualizações</translation>
    </message>
    <message>
        <source>Click here to download &gt;</source>
        <translation>Clique aqui para baixar &gt;</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Falhou</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Tentar novamente</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;font-family:&apos;Poppins&apos;; font-size:14px;&quot;&gt;Available updates will be downloaded and installed automatically, or you can manually download updates from our website.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;font-family:&apos;Poppins&apos;; font-size:14px;&quot;&gt;As atualizações serão baixadas e instaladas automaticamente; você também pode baixá-las em nosso site.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>UpgradeProgressPanel</name>
    <message>
        <source>Run in Background</source>
        <translation>Em segundo plano</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Tentar novamente</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Instalar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Update Installed</source>
        <translation>Atualização instalada</translation>
    </message>
    <message>
        <source>The new version is installed. It starts the next time you open the program.</source>
        <translation>A nova versão está instalada. Ela será iniciada na próxima vez que você abrir o programa.</translation>
    </message>
    <message>
        <source>Ready to Install</source>
        <translation>Pronto para instalar</translation>
    </message>
    <message>
        <source>The update package is in the folder that has just opened. Install it with your package manager.</source>
        <translation>O pacote de atualização está na pasta que acabou de abrir. Instale-o com seu gerenciador de pacotes.</translation>
    </message>
    <message>
        <source>Install Failed</source>
        <translation>Falha na instalação</translation>
    </message>
    <message>
        <source>The package manager could not be started.</source>
        <translation>Não foi possível iniciar o gerenciador de pacotes.</translation>
    </message>
    <message>
        <source>Install Cancelled</source>
        <translation>Instalação cancelada</translation>
    </message>
    <message>
        <source>The authorisation to install the update was refused.</source>
        <translation>A autorização para instalar a atualização foi recusada.</translation>
    </message>
    <message>
        <source>The package manager stopped with error %1.</source>
        <translation>O gerenciador de pacotes parou com o erro %1.</translation>
    </message>
    <message>
        <source>Downloading Updates</source>
        <translation>Baixando atualizações</translation>
    </message>
    <message>
        <source>The downloaded update did not match the published one and was deleted. Please try again, or download the update from our website.</source>
        <translation>A atualização baixada não correspondia à publicada e foi excluída. Tente novamente ou baixe a atualização em nosso site.</translation>
    </message>
</context>
<context>
    <name>VideoMoreWd</name>
    <message>
        <source>Play Video</source>
        <translation>Reproduzir vídeo</translation>
    </message>
    <message>
        <source>Open file Location</source>
        <translation>Abrir local</translation>
    </message>
    <message>
        <source>View source link</source>
        <translation>Ver link de origem</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
</context>
<context>
    <name>VideoOperateWd</name>
    <message>
        <source>Play</source>
        <translation>Reproduzir</translation>
    </message>
    <message>
        <source>More operations</source>
        <translation>Mais opções</translation>
    </message>
</context>
<context>
    <name>VimeoPwdDialog</name>
    <message>
        <source>Vimeo Password</source>
        <translation>Senha do Vimeo</translation>
    </message>
    <message>
        <source>Enter password</source>
        <translation>Digite a senha</translation>
    </message>
    <message>
        <source>The password you entered is incorrect. Please try again.</source>
        <translation>A senha está incorreta. Tente novamente.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Please enter a password.</source>
        <translation>Digite uma senha.</translation>
    </message>
    <message>
        <source>Password is required to access private videos. The password is only used to request an access token.</source>
        <translation>Vídeos privados exigem senha. Ela só é usada para solicitar um token de acesso.</translation>
    </message>
</context>
<context>
    <name>VolumeWd</name>
    <message>
        <source>Unmute</source>
        <translation>Ativar som</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Silenciar</translation>
    </message>
</context>
<context>
    <name>WebPageMessages</name>
    <message>
        <source>Save File</source>
        <translation>Salvar arquivo</translation>
    </message>
    <message>
        <source>Change file location</source>
        <translation>Alterar local</translation>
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
        <translation>104 mi de visualizações - há 2 anos</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Carregando...</translation>
    </message>
    <message>
        <source>Sign in to the site in the tab that opened, or try again.</source>
        <translation>Entre no site pela aba que foi aberta ou tente novamente.</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Tentar novamente</translation>
    </message>
    <message>
        <source>Parsing failed</source>
        <translation>Falha na análise</translation>
    </message>
    <message>
        <source>Please try again later.</source>
        <translation>Tente novamente mais tarde.</translation>
    </message>
    <message>
        <source>Subtitles/Lyrics</source>
        <translation>Legendas/letras</translation>
    </message>
    <message>
        <source>Audio Track</source>
        <translation>Faixa de áudio</translation>
    </message>
    <message>
        <source>Change </source>
        <translation>Alterar </translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Baixar</translation>
    </message>
    <message>
        <source> views</source>
        <translation> visualizações</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nenhuma</translation>
    </message>
    <message>
        <source>Original Audio</source>
        <translation>Áudio original</translation>
    </message>
    <message>
        <source>Change saved Folder</source>
        <translation>Alterar pasta</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Alterar</translation>
    </message>
    <message>
        <source>Open the site in Browse</source>
        <translation>Abrir o site em Explorar</translation>
    </message>
    <message>
        <source>Sign-in needed</source>
        <translation>É preciso entrar</translation>
    </message>
    <message>
        <source>This page is for signed-in members: sign in to the site, then retry.</source>
        <translation>Esta página é para membros conectados: entre no site e tente novamente.</translation>
    </message>
    <message>
        <source>No media here</source>
        <translation>Nenhuma mídia aqui</translation>
    </message>
    <message>
        <source>This link is not media. Open a page that plays the video or audio, then retry.</source>
        <translation>Este link não é mídia. Abra uma página que reproduza o vídeo ou o áudio e tente novamente.</translation>
    </message>
</context>
<context>
    <name>checkupdatedlg</name>
    <message>
        <source>check update</source>
        <translation>Verificar atualizações</translation>
    </message>
    <message>
        <source>Checking for Updates ...</source>
        <translation>Verificando atualizações...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>You&apos;re up to date!</source>
        <translation>Tudo atualizado!</translation>
    </message>
</context>
<context>
    <name>downloadSettingFrame</name>
    <message>
        <source>One-Click Download</source>
        <translation>Download com um clique</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Qualidade</translation>
    </message>
    <message>
        <source>Some videos might not have the quality you choose. In this case, the videos will be downloaded in the closest quality to your set.</source>
        <translation>Alguns vídeos podem não ter a qualidade escolhida. Nesse caso, eles serão baixados na qualidade mais próxima.</translation>
    </message>
    <message>
        <source>Subtitles/Lyrics</source>
        <translation>Legendas/letras</translation>
    </message>
    <message>
        <source>Choose a subtitle language to download (if available).</source>
        <translation>Escolha o idioma da legenda para baixar (se houver).</translation>
    </message>
    <message>
        <source>Audio Track</source>
        <translation>Faixa de áudio</translation>
    </message>
    <message>
        <source>Choose an audio language to download (if available).</source>
        <translation>Escolha o idioma do áudio para baixar (se houver).</translation>
    </message>
    <message>
        <source>Max download tasks</source>
        <translation>Máx. de tarefas de download</translation>
    </message>
    <message>
        <source>For YouTube download: High intensity can improve speed but may lead to a temporary IP block.</source>
        <translation>Downloads do YouTube: intensidade alta acelera, mas pode causar um bloqueio temporário do IP.</translation>
    </message>
    <message>
        <source>Skip duplicates in playlists and search results</source>
        <translation>Pular duplicados em playlists e resultados de pesquisa</translation>
    </message>
    <message>
        <source>Skip downloaded files during bulk download</source>
        <translation>Pular arquivos já baixados no download em lote</translation>
    </message>
    <message>
        <source>Resume interrupted downloads when the app starts</source>
        <translation>Retomar downloads interrompidos ao iniciar</translation>
    </message>
    <message>
        <source>Output Folder</source>
        <translation>Pasta de saída</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Alterar</translation>
    </message>
    <message>
        <source>Download Lyric</source>
        <translation>Baixar letras</translation>
    </message>
    <message>
        <source>Save lyrics as local files</source>
        <translation>Salvar letras como arquivos locais</translation>
    </message>
    <message>
        <source>Save Lyrics to ID3 Tags (USLT formats)</source>
        <translation>Salvar letras nas tags ID3 (formato USLT)</translation>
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
        <translation>Recursos</translation>
    </message>
    <message>
        <source>Upload Date</source>
        <translation>Data de envio</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Duração</translation>
    </message>
</context>
<context>
    <name>generalSettingFrame</name>
    <message>
        <source>Download Location</source>
        <translation>Local de download</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Alterar</translation>
    </message>
    <message>
        <source>Clear Cache</source>
        <translation>Limpar cache</translation>
    </message>
    <message>
        <source>Save disk space without deleting the downloaded files.</source>
        <translation>Libera espaço sem excluir os arquivos baixados.</translation>
    </message>
    <message>
        <source>94.00 MB of cache, clear now&gt;</source>
        <translation>94,00 MB de cache, limpar agora&gt;</translation>
    </message>
    <message>
        <source>Program runs on startup</source>
        <translation>Iniciar com o sistema</translation>
    </message>
    <message>
        <source>Hide adult websites within the program</source>
        <translation>Ocultar sites adultos no programa</translation>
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
        <translation>Adicionar ao conversor</translation>
    </message>
    <message>
        <source>Add to Compressor</source>
        <translation>Adicionar ao compressor</translation>
    </message>
    <message>
        <source>Add to Trimmer</source>
        <translation>Adicionar ao cortador</translation>
    </message>
    <message>
        <source>Add to Merger</source>
        <translation>Adicionar à mesclagem</translation>
    </message>
</context>
<context>
    <name>notification_stttingClass</name>
    <message>
        <source>When close the panel</source>
        <translation>Ao fechar o painel</translation>
    </message>
    <message>
        <source>Notification</source>
        <translation>Notificações</translation>
    </message>
    <message>
        <source>Show notification when download is finished</source>
        <translation>Notificar quando um download terminar</translation>
    </message>
    <message>
        <source>Minimize to system tray when application is closed</source>
        <translation>Minimizar para a bandeja do sistema ao fechar</translation>
    </message>
    <message>
        <source>Display all adult content</source>
        <translation>Mostrar todo o conteúdo adulto</translation>
    </message>
</context>
<context>
    <name>parseWindow</name>
    <message>
        <source>Parse Window</source>
        <translation>Colar URL</translation>
    </message>
    <message>
        <source>Downloader</source>
        <translation>Downloader</translation>
    </message>
    <message>
        <source>Paste video URL here.</source>
        <translation>Cole a URL do vídeo aqui.</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Qualidade</translation>
    </message>
    <message>
        <source>Advanced Setting</source>
        <translation>Configurações avançadas</translation>
    </message>
    <message>
        <source>Download subtitles if available</source>
        <translation>Baixar legendas, se houver</translation>
    </message>
    <message>
        <source>Hide thumbnails of adult videos when search &amp;&amp; downloading</source>
        <translation>Ocultar miniaturas de vídeos adultos ao pesquisar e baixar</translation>
    </message>
    <message>
        <source>File Location: </source>
        <translation>Local do arquivo: </translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Alterar</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Baixar</translation>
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
        <translation>Clique para colar URL(s)</translation>
    </message>
</context>
<context>
    <name>repair_dialog</name>
    <message>
        <source>Please describe your problem and attach the screenshot, so we can help you solve the problem.</source>
        <translation>Descreva seu problema e anexe uma captura de tela para que possamos ajudar.</translation>
    </message>
    <message>
        <source>fixing youtube downloads</source>
        <translation>corrigindo downloads do YouTube</translation>
    </message>
    <message>
        <source>YouTube downloads are temporarily unavailable due to recent changes on the YouTube platform.
We&apos;re urgently updating our system to restore this feature ASAP. Thanks for your patience.</source>
        <translation>Os downloads do YouTube estão temporariamente indisponíveis devido a mudanças recentes no YouTube.
Estamos atualizando nosso sistema o mais rápido possível. Obrigado pela paciência.</translation>
    </message>
    <message>
        <source>Got It</source>
        <translation>Entendi</translation>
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
        <translation>Carregando...</translation>
    </message>
    <message>
        <source>Parsing failed</source>
        <translation>Falha na análise</translation>
    </message>
    <message>
        <source>Please log in to your YouTube account and try again.</source>
        <translation>Entre na sua conta do YouTube e tente novamente.</translation>
    </message>
    <message>
        <source>Please try again later.</source>
        <translation>Tente novamente mais tarde.</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Tentar novamente</translation>
    </message>
    <message>
        <source>Subtitles/Lyrics</source>
        <translation>Legendas/letras</translation>
    </message>
    <message>
        <source>Audio Track</source>
        <translation>Faixa de áudio</translation>
    </message>
    <message>
        <source>C:/Users/Administrator/AppData/Local/Tunebrook/storage/ </source>
        <translation>C:/Users/Administrator/AppData/Local/Tunebrook/storage/ </translation>
    </message>
    <message>
        <source>Change </source>
        <translation>Alterar </translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Baixar</translation>
    </message>
</context>
<context>
    <name>settingFrame</name>
    <message>
        <source>Settings</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>Custom Save</source>
        <translation>Salvamento personalizado</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Geral</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Conta</translation>
    </message>
    <message>
        <source>Genres</source>
        <translation>Gêneros</translation>
    </message>
    <message>
        <source>Notification</source>
        <translation>Notificações</translation>
    </message>
</context>
</TS>
