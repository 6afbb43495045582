// What the two managers of a couple tell each other. They share no forms: each value is asked for by its id.

#include "manager/CMBTaxManager.h"

#include "dorvanix/Division.h"
#include "manager/FieldQuery.h"

namespace {

// For each id, how to read it from its form; null for an id that the form does not answer.
using AmountReader = double (*)(const TaxData_MB_Tax&);
using FlagReader = bool (*)(const TaxData_MB_Credit&);

// The field is a template argument, so each line gets a plain function of its own whose address
// fits AmountReader.
template <CFloatField TaxData_MB_Tax::*field>
double Line(const TaxData_MB_Tax& mb428)
{
    return mb428.*field;
}

// Children count from 1 and the stored amounts from 0, so child 6 reads index 5. std::get takes
// the index at compile time, so one out of range does not build.
template <int child>
double AdoptionExpenses(const TaxData_MB_Tax& mb428)
{
    return std::get<child - 1>(mb428.fld_ws58330.m_childAmounts);
}

// Picks the reader from the id alone, without a form, so GetFieldValue can turn away an unknown id
// before it requires MB428.
AmountReader Mb428Amount(int id)
{
    switch (id) {
    case FQ_BASIC_AMOUNT: return Line<&TaxData_MB_Tax::fld_base_amount>;
    case FQ_AGE_AMOUNT: return Line<&TaxData_MB_Tax::fld_age_amount>;
    case FQ_CPP_EMPLOYMENT: return Line<&TaxData_MB_Tax::fld_cpp_emp>;
    case FQ_CPP_EMPLOYMENT_RC269: return Line<&TaxData_MB_Tax::fld_cpp_emp_rc269>;
    case FQ_CPP_SELF_EMPLOYMENT: return Line<&TaxData_MB_Tax::fld_cpp_self>;
    case FQ_EI_SELF_EMPLOYMENT: return Line<&TaxData_MB_Tax::fld_5829>;
    case FQ_VOLUNTEER_FIREFIGHTER: return Line<&TaxData_MB_Tax::fld_5830>;
    case FQ_EI_PREMIUMS: return Line<&TaxData_MB_Tax::fld_ei>;
    case FQ_ADOPTION: return Line<&TaxData_MB_Tax::fld_adoption>;
    case FQ_PENSION_AMOUNT: return Line<&TaxData_MB_Tax::fld_pension_inc>;
    case FQ_FITNESS: return Line<&TaxData_MB_Tax::fld_5839>;
    case FQ_CHILDREN_ARTS: return Line<&TaxData_MB_Tax::fld_5841>;
    case FQ_DISABILITY: return Line<&TaxData_MB_Tax::fld_disability>;
    case FQ_SEARCH_RESCUE: return Line<&TaxData_MB_Tax::fld_5845>;
    case FQ_TUITION: return Line<&TaxData_MB_Tax::fld_tuition>;
    case FQ_ADOPTION_CHILD1: return AdoptionExpenses<1>;
    case FQ_ADOPTION_CHILD2: return AdoptionExpenses<2>;
    case FQ_ADOPTION_CHILD3: return AdoptionExpenses<3>;
    case FQ_ADOPTION_CHILD4: return AdoptionExpenses<4>;
    case FQ_ADOPTION_CHILD5: return AdoptionExpenses<5>;
    case FQ_ADOPTION_CHILD6: return AdoptionExpenses<6>;
    default: return nullptr;
    }
}

template <auto flag>
bool Flag(const TaxData_MB_Credit& mb479)
{
    return static_cast<bool>(mb479.*flag);
}

FlagReader Mb479Flag(int id)
{
    switch (id) {
    case FQ_SOCIAL_ASSISTANCE: return Flag<&TaxData_MB_Credit::m_receivedSocialAssistance>;
    case FQ_CLAIM_PERSON_CREDIT: return Flag<&TaxData_MB_Credit::fld_bClaimPersonCredit>;
    case FQ_CLAIM_EDU_CREDIT: return Flag<&TaxData_MB_Credit::fld_bClaimEduCredit>;
    case FQ_CLAIM_SCH_CREDIT: return Flag<&TaxData_MB_Credit::fld_bClaimSchCredit>;
    default: return nullptr;
    }
}

// Line 4, the tuition amount that the spouse designates, is typed by the user.
void FillFromSpouse(TaxData_MB_Sch2& mbSch2, CProvincialTaxManager& spouse, const TaxData_T1New& t1)
{
    // The spouse's amount is cut to this filer's share of days when just this filer immigrated:
    // 3650 with 73 of 365 days becomes 730. If both did, it is taken as answered, since a second
    // cut would shrink it twice.
    mbSch2.fld_1 = AskAmount(spouse, FQ_AGE_AMOUNT);
    // A spouse who immigrated too has already prorated the age amount.
    if (!spouse.m_t1->shouldProrateAsImmigrant() && t1.shouldProrateAsImmigrant())
        mbSch2.fld_1 = mbSch2.fld_1 * div(t1.m_baseProrateDays, t1.m_totalProrateDays, 0.0);
    mbSch2.fld_2 = AskAmount(spouse, FQ_PENSION_AMOUNT);
    mbSch2.fld_3 = AskAmount(spouse, FQ_DISABILITY);
    mbSch2.fld_SpF58040 = AskAmount(spouse, FQ_BASIC_AMOUNT);
    // Summed in a local and then assigned, so a repeated sync does not add up twice. An id that
    // the spouse's manager does not answer adds 0.
    double otherAmounts = 0;
    for (const int id :
         {FQ_CPP_EMPLOYMENT, FQ_CPP_EMPLOYMENT_RC269, FQ_CPP_SELF_EMPLOYMENT, FQ_EI_PREMIUMS, FQ_EI_SELF_EMPLOYMENT,
          FQ_VOLUNTEER_FIREFIGHTER, FQ_SEARCH_RESCUE, FQ_FITNESS, FQ_CHILDREN_ARTS, FQ_ADOPTION})
        otherAmounts += AskAmount(spouse, id);
    mbSch2.fld_SpLine24 = otherAmounts;
    mbSch2.fld_SpF58560 = AskAmount(spouse, FQ_TUITION);
}

} // namespace

// Returns 1 if the id is answered and 0 if not; *value is 0 in the second case, so a caller that
// ignores the result still reads a number.
int CMBTaxManager::GetFieldValue(int id, double* value)
{
    *value = 0;
    // Without the schedule nothing is transferred, which is an answer; but there is no line 1.
    if (id == FQ_SCH11_TRANSFER) {
        *value = m_mbSch11 ? m_mbSch11->fld_20 : 0.0;
        return 1;
    }
    // Without the schedule this id falls through to Mb428Amount, which does not know it, and so
    // counts as not answered.
    if (id == FQ_SCH11_LINE1 && m_mbSch11) {
        *value = m_mbSch11->fld_1;
        return 1;
    }
    const AmountReader read = Mb428Amount(id);
    if (!read || !Require(__func__, m_mbTax))
        return 0;
    *value = read(*m_mbTax);
    return 1;
}

// Unlike GetFieldValue, this leaves *value untouched when it returns 0, so the caller must set it
// beforehand, as AskFlag does.
int CMBTaxManager::GetIntFieldValue(int id, int* value)
{
    const FlagReader read = Mb479Flag(id);
    if (!read || !Require(__func__, m_mbCredit))
        return 0;
    *value = read(*m_mbCredit);
    return 1;
}

int CMBTaxManager::GetStringFieldValue(int id, CString& text)
{
    text.Empty();
    if (id != FQ_SPOUSE_ADDRESS || !Require(__func__, m_mbCredit))
        return 0;
    text = m_mbCredit->fld_6089.m_value;
    return 1;
}

int CMBTaxManager::SetFieldValue(int id, double value)
{
    if (id != FQ_SCH11_LINE1 || !m_mbSch11)
        return 0;
    m_mbSch11->fld_1 = value;
    return 1;
}

// The spouse's manager must not be null. MB479 is needed even for the Schedule 2 part: without it
// neither form is filled.
void CMBTaxManager::SyncSpouseSch2(CProvincialTaxManager* spouse)
{
    if (!Require(__func__, m_mbCredit))
        return;
    if (m_mbSch2)
        FillFromSpouse(*m_mbSch2, *spouse, *m_t1);
    // Stored the other way round: a manager that does not answer counts as no assistance, which
    // sets this to true.
    m_mbCredit->m_spouseNoSocialAssistance = !AskFlag(*spouse, FQ_SOCIAL_ASSISTANCE);
}

// Copies the spouse's claim boxes as they stand now, so it has to run again after the spouse
// changes one.
void CMBTaxManager::SyncSpouseClaims(CProvincialTaxManager* spouse)
{
    if (!Require(__func__, m_mbCredit))
        return;
    m_mbCredit->m_spouseClaimsPersonCredit = AskFlag(*spouse, FQ_CLAIM_PERSON_CREDIT);
    m_mbCredit->m_spouseClaimsEduCredit = AskFlag(*spouse, FQ_CLAIM_EDU_CREDIT);
    m_mbCredit->m_spouseClaimsSchCredit = AskFlag(*spouse, FQ_CLAIM_SCH_CREDIT);
}
