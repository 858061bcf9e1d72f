#pragma once

#include <QList>

// The main area's page history: distinct page ids, oldest first; a page visited again moves to the end.
class PageHistory final
{
public:
    void insert(int pageId);
    // -1 when the page is not in the history.
    int indexOf(int pageId) const { return m_ids.indexOf(pageId); }
    int size() const { return m_ids.size(); }
    QList<int> ids() const { return m_ids; }

private:
    QList<int> m_ids;
};
