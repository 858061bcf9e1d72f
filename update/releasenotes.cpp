/*
 * Rebuilds release notes as a small set of HTML tags and shows them in a text browser. The source
 * is parsed into a QTextDocument and written out anew block by block, so markup that the writers
 * below do not produce cannot reach the view.
 */
#include "releasenotes.h"

#include "app/shellhelpers.h"

#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextList>
#include <QUrl>

namespace {

QString fragmentHtml(const QTextFragment &fragment)
{
    const QTextCharFormat format = fragment.charFormat();
    if (format.isImageFormat())
        return QString();
    // Escaping comes first; the other way round the inserted break tags would be escaped too.
    QString html = fragment.text().toHtmlEscaped().replace(QChar::LineSeparator, QLatin1String("<br>"));
    if (format.fontItalic())
        html = QLatin1String("<i>") + html + QLatin1String("</i>");
    if (format.fontWeight() > QFont::Normal)
        html = QLatin1String("<b>") + html + QLatin1String("</b>");
    // A link that fails the test loses its anchor but keeps its text. The address is escaped again
    // because it is placed inside an attribute.
    const QUrl link(format.anchorHref());
    if (format.isAnchor() && ReleaseNotes::isOpenableLink(link))
        html = QLatin1String("<a href=\"") + link.toString(QUrl::FullyEncoded).toHtmlEscaped()
            + QLatin1String("\">") + html + QLatin1String("</a>");
    return html;
}

QString blockHtml(const QTextBlock &block)
{
    QString html;
    for (auto it = block.begin(); !it.atEnd(); ++it)
        html += fragmentHtml(it.fragment());
    return html;
}

bool isOrdered(const QTextList *list)
{
    const QTextListFormat::Style style = list->format().style();
    return style == QTextListFormat::ListDecimal || style == QTextListFormat::ListLowerAlpha
        || style == QTextListFormat::ListUpperAlpha || style == QTextListFormat::ListLowerRoman
        || style == QTextListFormat::ListUpperRoman;
}

QString listTag(const QTextList *list)
{
    return isOrdered(list) ? QStringLiteral("ol") : QStringLiteral("ul");
}

} // namespace

QString ReleaseNotes::safeHtml(const QString &notes)
{
    QTextDocument document;
    if (Qt::mightBeRichText(notes))
        document.setHtml(notes);
    else
        document.setPlainText(notes);
    QString html;
    QTextList *openList = nullptr;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        QTextList *list = block.textList();
        // Two items followed by a paragraph give ul, li, li, closing ul, p. A nested list is a
        // different QTextList, so it closes the outer one and is written after it, not inside it.
        if (openList && list != openList)
            html += QStringLiteral("</%1>").arg(listTag(openList));
        if (list && list != openList)
            html += QStringLiteral("<%1>").arg(listTag(list));
        openList = list;
        const QString text = blockHtml(block);
        html += list ? QStringLiteral("<li>%1</li>").arg(text) : QStringLiteral("<p>%1</p>").arg(text);
    }
    // Notes that end in a list leave it open after the loop.
    if (openList)
        html += QStringLiteral("</%1>").arg(listTag(openList));
    return html;
}

void ReleaseNotes::show(QTextBrowser *view, const QString &notes)
{
    // The browser then follows no link itself and only emits anchorClicked.
    view->setOpenLinks(false);
    view->setOpenExternalLinks(false);
    // The same view may be filled repeatedly; without this, one click would open the link once per
    // earlier call. It drops all other receivers of the signal as well.
    QObject::disconnect(view, &QTextBrowser::anchorClicked, nullptr, nullptr);
    QObject::connect(view, &QTextBrowser::anchorClicked, view, [](const QUrl &link) {
        if (isOpenableLink(link))
            openUrlInBrowser(link.toString(QUrl::FullyEncoded));
    });
    view->setHtml(safeHtml(notes));
}

bool ReleaseNotes::isOpenableLink(const QUrl &link)
{
    // QUrl lower-cases the scheme, so HTTPS passes too. A relative link has no scheme and fails.
    return link.isValid() && link.scheme() == QLatin1String("https") && !link.host().isEmpty();
}
