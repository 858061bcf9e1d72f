#pragma once

#include <QString>

class QLabel;

// The number of unfinished downloads on the Downloading entry: hidden at 0, the count up to 99, "99+" above.
// Its style sheet is rebuilt only when the look changes (another size class or language), not per count.
class DownloadingBadge final
{
public:
    explicit DownloadingBadge(QLabel *label);

    void show(int count, const QString &language);

private:
    enum class Look { None, Small, Large };

    QLabel *m_label;
    Look m_look = Look::None;
    QString m_language;
};
