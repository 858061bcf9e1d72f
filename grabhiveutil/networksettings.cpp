/*
 * Keeps the proxy and its credentials behind one mutex, so a reader copies a matching pair.
 */
#include "networksettings.h"

void NetworkSettings::setProxy(const std::string &proxy, const std::string &credentials)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_proxy.proxy = proxy;
    m_proxy.credentials = credentials;
}

ProxySetting NetworkSettings::proxy() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_proxy;
}
