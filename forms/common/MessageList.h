#pragma once

#include "dorvanix/CString.h"

#include <list>

// Appends messages to a list of the host's and counts them.
class MessageList
{
public:
    explicit MessageList(std::list<CString>& list) : m_list(list), m_sizeBefore(list.size()) {}

    void AddIf(bool condition, const char* text)
    {
        if (condition)
            m_list.emplace_back(text);
    }

    // With printf-style placeholders, which are filled the same way under every locale.
    template <class... Values>
    void AddIf(bool condition, const char* format, Values... values)
    {
        if (condition)
            m_list.emplace_back(QString::asprintf(format, values...));
    }

    int Added() const { return static_cast<int>(m_list.size() - m_sizeBefore); }

private:
    std::list<CString>& m_list;
    const std::size_t m_sizeBefore;
};
