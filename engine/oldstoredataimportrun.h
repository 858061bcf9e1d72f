#pragma once

#include <QObject>
#include <QRunnable>

// The background task that takes the previous generation's music and video folders into the library.
class OldStoreDataImportRun final : public QObject, public QRunnable
{
    Q_OBJECT

public:
    explicit OldStoreDataImportRun(QObject *parent = nullptr);

    void run() override;
};
