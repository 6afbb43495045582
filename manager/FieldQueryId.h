#pragma once

// The numbers by which one spouse's manager asks the other's for a value. Both sides must agree on them, so they
// stay as they are when a form's line codes change.
enum FieldQueryId : int {
    // Amounts on MB428.
    FQ_BASIC_AMOUNT = 5804,
    FQ_AGE_AMOUNT = 5808,
    FQ_CPP_EMPLOYMENT = 5824,
    FQ_CPP_EMPLOYMENT_RC269 = 5824269,
    FQ_CPP_SELF_EMPLOYMENT = 5828,
    FQ_EI_SELF_EMPLOYMENT = 5829,
    FQ_VOLUNTEER_FIREFIGHTER = 5830,
    FQ_EI_PREMIUMS = 5832,
    FQ_ADOPTION = 5833,
    FQ_PENSION_AMOUNT = 5836,
    FQ_FITNESS = 5839,
    FQ_CHILDREN_ARTS = 5841,
    FQ_DISABILITY = 5844,
    FQ_SEARCH_RESCUE = 5845,
    FQ_TUITION = 5856,
    FQ_ADOPTION_CHILD1 = 583301,
    FQ_ADOPTION_CHILD2 = 583302,
    FQ_ADOPTION_CHILD3 = 583303,
    FQ_ADOPTION_CHILD4 = 583304,
    FQ_ADOPTION_CHILD5 = 583305,
    FQ_ADOPTION_CHILD6 = 583306,

    // Amounts on Schedule MB(S11). Line 1 is the only value that can also be set.
    FQ_SCH11_TRANSFER = 5920,
    FQ_SCH11_LINE1 = 11001,

    // Flags on MB479.
    FQ_SOCIAL_ASSISTANCE = 14501,
    FQ_CLAIM_PERSON_CREDIT = 609001,
    FQ_CLAIM_EDU_CREDIT = 611001,
    FQ_CLAIM_SCH_CREDIT = 612001,

    // The text on line 60890 of MB479.
    FQ_SPOUSE_ADDRESS = 6089,
};
