# Newer than any yt-dlp a machine holds, so that the engine picks this folder.
__version__ = '9999.01.01'
