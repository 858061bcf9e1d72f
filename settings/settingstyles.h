#pragma once

#include <QString>

// Looks the settings pages share.

// The lower-case edition word that names the edition's own picture folders.
QString editionFolder();
// The check boxes of every settings page: grey box, the edition's checked picture.
QString settingsCheckBoxStyle();
// A section title ("QLabel#name{…}") in the given colour at 14 px.
QString sectionTitleStyle(const QString &objectName, const QString &color);
