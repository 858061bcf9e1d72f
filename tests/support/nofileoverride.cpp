/*
 * Clears two capabilities from the calling thread's effective set and raises them again on
 * destruction. Whether that worked is told by a probe, which tries to open a file without read
 * permission, and not by the result of the capability call. A child program is handled apart from
 * this, by wrapping its command line in setpriv.
 */
#include "nofileoverride.h"

#include <QFile>
#include <QTemporaryFile>

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

// CAP_DAC_OVERRIDE and CAP_DAC_READ_SEARCH, both in the first word of the sets.
constexpr quint32 kOverrideBits = (1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH);

// Version 3 of the call fills two elements, so `data` must point to an array of two.
bool capabilities(__user_cap_data_struct *data)
{
    __user_cap_header_struct header { _LINUX_CAPABILITY_VERSION_3, 0 };
    return ::syscall(SYS_capget, &header, data) == 0;
}

bool setCapabilities(__user_cap_data_struct *data)
{
    __user_cap_header_struct header { _LINUX_CAPABILITY_VERSION_3, 0 };
    return ::syscall(SYS_capset, &header, data) == 0;
}

// Whether a file nobody may read can be read here.
bool readsUnreadable()
{
    QTemporaryFile file;
    if (!file.open())
        return false;
    file.setPermissions(QFileDevice::WriteOwner);
    // Permissions are checked on opening, so the probe needs a second open by name; the handle
    // above is already past that check.
    QFile again(file.fileName());
    return again.open(QIODevice::ReadOnly);
}

} // namespace

NoFileOverride::NoFileOverride()
{
    __user_cap_data_struct data[2] {};
    if (capabilities(data) && (data[0].effective & kOverrideBits) != 0) {
        // The permitted set keeps the bits, which lets the destructor raise them again.
        data[0].effective &= ~kOverrideBits;
        m_dropped = setCapabilities(data);
    }
    m_inEffect = !readsUnreadable();
}

NoFileOverride::~NoFileOverride()
{
    __user_cap_data_struct data[2] {};
    if (m_dropped && capabilities(data)) {
        data[0].effective |= kOverrideBits & data[0].permitted;
        setCapabilities(data);
    }
}

QStringList NoFileOverride::commandLine(const QString &program, const QStringList &arguments)
{
    __user_cap_data_struct data[2] {};
    if (!capabilities(data) || (data[0].effective & kOverrideBits) == 0)
        return QStringList { program } + arguments;
    // On exec, root gets its capabilities anew from the inheritable and the bounding set, so the
    // bits must leave both.
    return QStringList { QStringLiteral("setpriv"), QStringLiteral("--inh-caps=-dac_override,-dac_read_search"),
                         QStringLiteral("--bounding-set=-dac_override,-dac_read_search"), QStringLiteral("--"), program }
        + arguments;
}
