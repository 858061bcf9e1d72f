#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QString>

// The edition's configuration, read once at start-up from the resource bundle next to the program.
// After start-up the documents are only read, from any thread.

QString editionWord();
QString resourceBundleFileName();

bool loadProductConfiguration();
bool loadProductConfigurationFrom(const QString &programFolder);

const QJsonObject &infoConfig();
const QJsonObject &colorConfig();
QJsonObject urlConfig();
void replaceUrlConfig(const QJsonObject &config);
const QJsonArray &searchSourceArray();
