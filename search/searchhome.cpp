/*
 * Shows two tip labels whose wording is chosen by the application's name and set from code over
 * whatever the form supplies. Construction loads the form and then applies the wording. A language
 * change repeats both steps in the same order, so the tips follow the new language.
 */
#include "searchhome.h"

#include "ui_searchhome.h"

#include "app/appinfo.h"
#include "app/hivetranslatormanage.h"

#include <QEvent>

SearchHome::SearchHome(QWidget *parent)
    : QFrame(parent)
    , m_ui(std::make_unique<Ui::SearchHome>())
{
    m_ui->setupUi(this);
    applyEditionTexts();
}

// Defined here because deleting m_ui needs the complete Ui::SearchHome, which the header only
// forward-declares.
SearchHome::~SearchHome() = default;

void SearchHome::applyEditionTexts()
{
    const QString edition = AppInfo::instance()->appName();
    // Exact, case-sensitive comparison, so a name that matches no list falls through to the
    // general wording in the last branch.
    const auto is = [&edition](std::initializer_list<const char *> names) {
        for (const char *name : names)
            if (edition == QLatin1String(name))
                return true;
        return false;
    };
    if (is({ "Ospreyal" })) {
        m_ui->label_tip1->setText(
            tr("Search by username, hashtag, or any term related to the topic you are interested in."));
        m_ui->label_tip2->setText(tr("Copy a TikTok URL, and click \"+ Paste\" to download."));
    } else if (is({ "Reelpath", "Tessarine" })) {
        m_ui->label_tip1->setText(tr("Search for any video you want to download."));
        m_ui->label_tip2->setText(tr("Copy a video or music link, and click \"+ Paste URL\" to download."));
    } else if (is({ "Larkwen" })) {
        m_ui->label_tip1->setText(tr("Search for any video you want to download."));
        m_ui->label_tip2->setText(tr("Copy a video link, and click \"+ Paste URL\" to download."));
    } else if (is({ "Zephyra", "Tunebrook", "Quillory", "Quenta" })) {
        m_ui->label_tip1->setText(tr("Search by song, artist, album, and lyrics."));
        m_ui->label_tip2->setText(tr("Copy a video or music link, and click \"+ Paste URL\" to download."));
    } else {
        m_ui->label_tip1->setText(tr("Search for any content you want to download."));
        m_ui->label_tip2->setText(tr("Copy a music or video link, and click \"+ Paste URL\" to download."));
    }
    const QString language = HiveTranslatorManage::instance()->language();
    const bool chinese = language == QLatin1String("zh-cn") || language == QLatin1String("zh-tw");
    // The second tip sits at x 450 and five pixels lower for the two Chinese languages: y 215
    // instead of 210.
    m_ui->label_tip2->move(450, chinese ? 215 : 210);
}

void SearchHome::changeEvent(QEvent *event)
{
    if (event->type() != QEvent::LanguageChange) {
        QFrame::changeEvent(event);
        return;
    }
    // retranslateUi writes the form's own texts, so the edition's wording has to go in after it.
    m_ui->retranslateUi(this);
    applyEditionTexts();
}
