#pragma once

#include "tools/ReadingKind.h"

#include <QWidget>
#include <vector>

class QLabel;

namespace orbika {

// The main window's welcome panel `picMain`: a heading, the introduction and one caption per
// tool. A tool's caption is a link that asks for its tool; under the mouse it stays underlined
// until the mouse crosses the bare panel.
class WelcomePanel : public QWidget {
    Q_OBJECT
public:
    explicit WelcomePanel(QWidget* parent);

signals:
    void toolAsked(ReadingKind kind);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Adds the next caption, lblCaption_0 onwards, in a row of its own.
    QLabel* addCaption(QLabel* caption);
    // The tool a caption asks for, or null for the heading lines.
    const ReadingKind* toolOf(QObject* caption) const;

    struct ToolCaption {
        QLabel* label;
        ReadingKind kind;
    };
    std::vector<QLabel*> m_captions;
    std::vector<ToolCaption> m_toolCaptions;
};

} // namespace orbika
