#pragma once

#include <QDateTime>
#include <QString>

// The user's country and city, from the IP-information service at most once a day and otherwise from the settings.
// The lookup and the one-time system report after it run on a pool thread; the start never waits for them.
void startLocationLookup();

struct CountryCity
{
    QString country;
    QString city;
};

// Blocking, off the GUI thread: the stored pair, or the service's answer when the stored one is a day old or
// incomplete; a successful answer with a country is stored with `now` as its time.
CountryCity lookupCountryCity(const QDateTime &now);
