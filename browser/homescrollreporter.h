#pragma once

#include <QObject>

// The home content's "qtObject": the only call it offers its page is the wheel report.
class HomeScrollReporter final : public QObject
{
    Q_OBJECT

public:
    explicit HomeScrollReporter(QObject *parent);

    Q_INVOKABLE void pageScrolled(int direction, int position);
};
