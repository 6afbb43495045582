/*
 * Gives forms typed values that carry a name, traits and a starting value. Through CField, a form
 * can reset and serialize its fields without knowing their types. CValueField holds the value and
 * the one that Reset restores, and the classes derived from it add constructors, conversions and
 * the Archive call for their type. No constructor here sets m_name, so it has to be filled in
 * before a form saves or loads under it.
 */
#pragma once

#include "dorvanix/CString.h"

#include <QDate>

class Archive;

enum ENUMTYPE_FIELD_ATTR {
    FIELD_ATTR_NONE = 0,
};

// What a form declares about a field. The stand-in host keeps it and does not act on it.
struct FieldTraits
{
    // The field constructors fill these members by position, as in {lineCode, attr, 0,
    // fieldVersion, calculated}, so changing their order means changing those lists too.
    int lineCode = 0;
    ENUMTYPE_FIELD_ATTR attr = FIELD_ATTR_NONE;
    int netfileFlags = 0;
    unsigned int fieldVersion = 0;
    bool calculated = false;
    bool formLine = false;
};

// Assigning to a field sets its value and nothing else, never its name or its traits.
class CField
{
public:
    virtual ~CField() = default;
    // A CField reference does not tell the value's type, so assignment starts at CValueField.
    CField& operator=(const CField&) = delete;

    virtual void Reset() = 0;
    virtual void Serialize(Archive& archive, const QString& key) = 0;

    QString m_name;
    const FieldTraits m_traits;

protected:
    explicit CField(const FieldTraits& traits) : m_traits(traits) {}
    CField(const CField&) = default;
};

template <class Value>
class CValueField : public CField
{
public:
    void Reset() override { m_value = m_initValue; }

    // Written out because CField's deleted operator and the const members rule out a generated
    // one.
    CValueField& operator=(const CValueField& other)
    {
        m_value = other.m_value;
        return *this;
    }

    CValueField& operator=(const Value& value)
    {
        m_value = value;
        return *this;
    }

    Value m_value;

protected:
    CValueField(const Value& initValue, const FieldTraits& traits)
        : CField(traits), m_value(initValue), m_initValue(initValue)
    {}
    CValueField(const CValueField&) = default;

private:
    // Const, so Reset brings back the declared value however often the field has been assigned.
    const Value m_initValue;
};

class CFloatField : public CValueField<double>
{
public:
    CFloatField() : CFloatField(0.0, 0) {}
    CFloatField(double initValue, int lineCode) : CValueField(initValue, {lineCode}) {}
    CFloatField(double initValue, int lineCode, bool calculated, unsigned int fieldVersion, ENUMTYPE_FIELD_ATTR attr)
        : CValueField(initValue, {lineCode, attr, 0, fieldVersion, calculated})
    {}
    CFloatField(bool formLine, double initValue, int lineCode, bool calculated, ENUMTYPE_FIELD_ATTR attr,
                int netfileFlags, unsigned int fieldVersion)
        : CValueField(initValue, {lineCode, attr, netfileFlags, fieldVersion, calculated, formLine})
    {}

    using CValueField::operator=;
    // Implicit, so a field can stand directly in arithmetic or be passed as a double.
    operator double() const { return m_value; }
    void Serialize(Archive& archive, const QString& key) override;
};

// Behaves just like CFloatField. The using line is needed because a class's own operator= hides
// the inherited ones, including assignment from a double.
class CPercentField : public CFloatField
{
public:
    CPercentField(double initValue, int lineCode, bool calculated, unsigned int fieldVersion)
        : CFloatField(initValue, lineCode, calculated, fieldVersion, FIELD_ATTR_NONE)
    {}

    using CFloatField::operator=;
};

// Kept as an int, where any value other than 0 counts as ticked.
class CBoolField : public CValueField<int>
{
public:
    explicit CBoolField(int lineCode) : CBoolField(lineCode, 0) {}
    CBoolField(int lineCode, int initValue) : CValueField(initValue, {lineCode}) {}
    CBoolField(int lineCode, int initValue, ENUMTYPE_FIELD_ATTR attr, int netfileFlags, unsigned int fieldVersion)
        : CValueField(initValue, {lineCode, attr, netfileFlags, fieldVersion})
    {}

    using CValueField::operator=;
    // Explicit, so a field works in a condition but does not slip into a sum as 1.
    explicit operator bool() const { return m_value != 0; }
    void Serialize(Archive& archive, const QString& key) override;
};

// The id of the chosen radio button, or -1 for none.
class CIntField : public CValueField<int>
{
public:
    CIntField(int lineCode, int initValue, ENUMTYPE_FIELD_ATTR attr, int netfileFlags, unsigned int fieldVersion)
        : CValueField(initValue, {lineCode, attr, netfileFlags, fieldVersion})
    {}

    using CValueField::operator=;
    // Implicit, so the field can be compared directly with a button's id.
    operator int() const { return m_value; }
    void Serialize(Archive& archive, const QString& key) override;
};

class CStringField : public CValueField<CString>
{
public:
    CStringField(int lineCode, const char* initValue, int maxLength, unsigned int fieldVersion)
        : CValueField(initValue, {lineCode, FIELD_ATTR_NONE, 0, fieldVersion}), m_maxLength(maxLength)
    {}

    using CValueField::operator=;
    // Blanks alone count as empty. Only a view is trimmed, so the stored text keeps its blanks.
    bool IsEmptyIfRemoveBlank() const { return QStringView(m_value.Text()).trimmed().isEmpty(); }
    void Serialize(Archive& archive, const QString& key) override;

    const int m_maxLength; // limits typing only: a longer text from elsewhere is kept whole
};

// An invalid date stands for none.
class CDateField : public CValueField<QDate>
{
public:
    // The empty braces make an invalid QDate, so Reset also goes back to no date.
    CDateField(int lineCode, ENUMTYPE_FIELD_ATTR attr) : CValueField({}, {lineCode, attr}) {}

    using CValueField::operator=;
    void Serialize(Archive& archive, const QString& key) override;
};
