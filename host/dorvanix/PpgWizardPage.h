#pragma once

#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

class CBoolField;
class CFloatField;
class CWSBaseData;
class CWSDependantData;
class QFormLayout;

// Shows one worksheet as rows of entries and results. It works on a draft until Commit.
class PpgWizardPage : public QWidget
{
    Q_OBJECT

public:
    explicit PpgWizardPage(QWidget* parent);

    // Chooses the worksheet, once, and answers the draft that the rows then refer to.
    template <class Worksheet>
    Worksheet& Edit(Worksheet& worksheet)
    {
        auto draft = std::make_shared<Worksheet>(worksheet);
        m_draft = draft;
        m_commit = [&worksheet, draft] { worksheet = *draft; };
        return *draft;
    }

    // `name` becomes the object name of the row's widget.
    void AddNote(const QString& text);
    void AddDependant(const QString& label, CWSDependantData& draft);
    void AddFlag(const char* name, const QString& label, CBoolField& field);
    void AddAmount(const char* name, const QString& label, CFloatField& field);
    void AddResult(const char* name, const QString& label, std::function<double()> amount);

    // Takes what is being typed. False, with the focus on the box, if an entry is refused.
    bool TakeEntries();
    void Commit() { m_commit(); }

protected:
    void showEvent(QShowEvent*) override { Recalculate(); }

private:
    void Recalculate();

    QFormLayout* m_rows;
    std::shared_ptr<CWSBaseData> m_draft;
    std::function<void()> m_commit;
    std::vector<std::function<void()>> m_showResults;
};
