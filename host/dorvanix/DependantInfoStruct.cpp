/*
 * Counts dependants by age and finds them by their number on the return. Both counts take the age
 * from AgeAtYearEnd, and SerializeDependantNo uses FindDependant to check a number above 0.
 */
#include "dorvanix/DependantInfoStruct.h"

#include "dorvanix/Archive.h"
#include "dorvanix/ReturnYear.h"

#include <algorithm>

namespace {

bool IsAged(const DependantItemStruct& dependant, int firstAge, int lastAge)
{
    const int age = AgeAtYearEnd(dependant.m_birthDate);
    return age >= firstAge && age <= lastAge;
}

} // namespace

int DependantInfoStruct::GetDepChildrenNumberBetweenAges(int firstAge, int lastAge) const
{
    return std::count_if(m_dependants.begin(), m_dependants.end(), [=](const DependantItemStruct& dependant) {
        return dependant.m_relationship == RELATIONSHIP_CHILD && IsAged(dependant, firstAge, lastAge);
    });
}

int DependantInfoStruct::GetDisabledDependantsBetweenAges(int firstAge, int lastAge) const
{
    return std::count_if(m_dependants.begin(), m_dependants.end(), [=](const DependantItemStruct& dependant) {
        return dependant.m_infirm && IsAged(dependant, firstAge, lastAge);
    });
}

const DependantItemStruct* FindDependant(const DependantInfoStruct* list, int dependantNo)
{
    // With three dependants, 1 to 3 pass, while -1, 0 and 4 give null.
    if (!list || dependantNo < 1 || dependantNo > static_cast<int>(list->m_dependants.size()))
        return nullptr;
    // Number 1 is element 0. The pointer leads into the vector, so do not keep it while dependants
    // are added or removed.
    return &list->m_dependants[dependantNo - 1];
}

void SerializeDependantNo(Archive& archive, const QString& key, int& dependantNo, const DependantInfoStruct* list)
{
    archive.Whole(key, dependantNo);
    // Runs on saving too, so a number left over from a longer list fails there as well. 0 or less
    // passes as nobody.
    if (dependantNo > 0 && !FindDependant(list, dependantNo))
        archive.Fail(key, QString("the return has no dependant number %1").arg(dependantNo));
}
