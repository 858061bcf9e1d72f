#include "linkreader.h"

#include "archiveitem.h"
#include "directfile.h"
#include "plainplaylist.h"

ExtractResult LinkReader::read(YtDlpClient &ytdlp, const ExtractRequest &request, const CancelToken &token)
{
    if (ArchiveItem::isItemUrl(request.url))
        return ArchiveItem::read(request.url, request.proxy, token);
    ExtractResult direct = DirectFile::read(request, token);
    if (direct.status != ExtractResult::Status::Failed)
        return direct;
    ExtractResult plain;
    if (PlainPlaylist::read(request.url, request.proxy, token, plain))
        return plain;
    return ytdlp.extract(request, token);
}
