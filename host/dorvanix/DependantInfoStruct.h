#pragma once

#include <QDate>
#include <QString>

#include <vector>

class Archive;

enum Relationship {
    RELATIONSHIP_OTHER = 0,
    RELATIONSHIP_CHILD = 1,
    RELATIONSHIP_FATHER = 2,
    RELATIONSHIP_MOTHER = 3,
    RELATIONSHIP_GRANDFATHER = 4,
    RELATIONSHIP_GRANDMOTHER = 5,
};

struct DependantItemStruct
{
    QString m_name;
    QDate m_birthDate;
    int m_relationship = RELATIONSHIP_OTHER;
    int m_infirm = 0;
    double m_netIncome = 0;
    double m_medicalExpenses = 0;
};

// The return's dependants, numbered from 1. Age ranges include both ends.
struct DependantInfoStruct
{
    int GetDepChildrenNumberBetweenAges(int firstAge, int lastAge) const;
    int GetDisabledDependantsBetweenAges(int firstAge, int lastAge) const;

    std::vector<DependantItemStruct> m_dependants;
};

// Null without a list, or when the number names nobody on it.
const DependantItemStruct* FindDependant(const DependantInfoStruct* list, int dependantNo);

// Refuses a number past the end of the list.
void SerializeDependantNo(Archive& archive, const QString& key, int& dependantNo, const DependantInfoStruct* list);
