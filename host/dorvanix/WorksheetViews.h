#pragma once

#include "dorvanix/WorksheetDialog.h"
#include "dorvanix/Worksheets.h"

class CTaxData_Form;

// The dialogs of the lines that have one worksheet, and the wizard pages of those that have one per dependant.
// Each takes the worksheet, its form and the page that opens it.

class WSAgeAmount_tab1 : public WorksheetDialog
{
    Q_OBJECT

public:
    WSAgeAmount_tab1(CWSAgeAmtData* worksheet, CTaxData_Form*, QWidget* parent);
};

class WS58440_DisabilitySelf_tab1 : public WorksheetDialog
{
    Q_OBJECT

public:
    WS58440_DisabilitySelf_tab1(CWSDisabilityAmtData* worksheet, CTaxData_Form*, QWidget* parent);
};

class WS58600_tab1 : public WorksheetDialog
{
    Q_OBJECT

public:
    WS58600_tab1(DataWS58600* worksheet, CTaxData_Form*, QWidget* parent);
};

class WSInfirmDepAmt_Dep : public PpgWizardPage
{
    Q_OBJECT

public:
    WSInfirmDepAmt_Dep(CWSInfirmDepAmtData* worksheet, CTaxData_Form*, QWidget* parent);
};

class WSCaregiverAmt_Dep : public PpgWizardPage
{
    Q_OBJECT

public:
    WSCaregiverAmt_Dep(CWSCaregiverAmtData* worksheet, CTaxData_Form*, QWidget* parent);
};

class WS58480_DisabilityDepTransfer_tab1 : public PpgWizardPage
{
    Q_OBJECT

public:
    WS58480_DisabilityDepTransfer_tab1(CWSDisabilityTransferAmtData* worksheet, CTaxData_Form*, QWidget* parent);
};
