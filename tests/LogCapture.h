/*
 * Swaps in its own Qt message handler and puts the earlier one back on destruction. The handler is
 * a plain function, so the lines are static and two captures must not overlap.
 */
#pragma once

#include <QStringList>

// Collects the qCritical lines that are logged while it lives.
class LogCapture
{
public:
    LogCapture() : m_usualHandler(qInstallMessageHandler(Collect)) { s_lines.clear(); }
    ~LogCapture() { qInstallMessageHandler(m_usualHandler); }

    const QStringList& Lines() const { return s_lines; }

private:
    static void Collect(QtMsgType type, const QMessageLogContext&, const QString& text)
    {
        // Other messages are dropped, not passed to the usual handler.
        if (type == QtCriticalMsg)
            s_lines.append(text);
    }

    static inline QStringList s_lines;
    const QtMessageHandler m_usualHandler;
};
