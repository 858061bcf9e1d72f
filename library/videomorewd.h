/*
 * Gives video rows a menu that adds only its own form to CompactMoreWd.
 */
#pragma once

#include "library/compactmorewd.h"

#include <memory>

namespace Ui {
class VideoMoreWd;
}

class VideoMoreWd final : public CompactMoreWd
{
    Q_OBJECT

public:
    explicit VideoMoreWd(QWidget *parent);
    /* Defined in the source file, where the form's class is complete and can be deleted. */
    ~VideoMoreWd() override;

private:
    std::unique_ptr<Ui::VideoMoreWd> m_ui;
};
