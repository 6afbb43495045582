#pragma once

#include "dorvanix/CTaxData_Form.h"

// The answers to the Manitoba questions of the host's interview. They are neither registered nor named; which field
// each is exchanged with is listed in CMBTaxManager_Interview.cpp.
class CWizData_MB : public CTaxData_Form
{
public:
    CWizData_MB() : CTaxData_Form(TAXWIZARD_MB) {}

    // Raises negative answers to 0.
    int Calculate02() override;

    // For MB479.
    CBoolField m_claimPersonCredit{0};
    CFloatField m_disabilityClaims{0.0, 0};
    CFloatField m_disabledDependants18Plus{0.0, 0};
    CFloatField m_children18OrYounger{0.0, 0};
    CBoolField m_claimEduCredit{0};
    CFloatField m_rentPaid{0.0, 0};
    CFloatField m_netPropertyTax{0.0, 0};
    CFloatField m_eduPropertyTaxAdvance{0.0, 0};
    CBoolField m_claimSchCredit{0};
    CFloatField m_schoolTaxAssessed{0.0, 0};
    CFloatField m_rentAssist{0.0, 0};

    // For MB428-A.
    CFloatField m_disabilityClaimCount{0.0, 0};
    CFloatField m_disabledDependantCount{0.0, 0};
    CFloatField m_childCount{0.0, 0};

    // For MB428.
    CFloatField m_politicalContributions{0.0, 0};
    CFloatField m_labourFundsCredit{0.0, 0};
};
