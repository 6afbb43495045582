/*
 * Wraps a QString as the host's own text type. Both converting constructors are implicit, so a
 * UTF-8 literal or a QString can be passed where a CString is expected.
 */
#pragma once

#include <QString>

// The host's text type, for messages and text fields.
class CString
{
public:
    CString() = default;
    CString(const char* utf8) : m_text(QString::fromUtf8(utf8)) {}
    CString(QString text) : m_text(std::move(text)) {}

    const QString& Text() const { return m_text; }
    bool IsEmpty() const { return m_text.isEmpty(); }
    void Empty() { m_text.clear(); }
    CString Right(int count) const { return m_text.right(count); }
    bool operator==(const CString& other) const { return m_text == other.m_text; }

private:
    QString m_text;
};
