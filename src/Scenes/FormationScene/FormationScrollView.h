#pragma once

#include "Scenes/FormationScene/FormationManager.h"
#include "Scenes/etc/HorizontalScrollViewController.h"

namespace Vessalin
{
/// The carousel of formations. Arrows and taps only ask for a change; the editor then shows the outcome.
class FormationScrollView : public HorizontalScrollViewController
{
public:
    void Build(const std::vector<Ptr<const FormationData>>& formations);
    /// Centres and marks that entry; -1 shows the first and marks none.
    void SetIndex(int index);
    void MoveLeft() override;
    void MoveRight() override;

    Event<FormationData> OnSelectionChanged;

private:
    Template formationSelectionPrefab = Bind("formationSelectionPrefab");
};
} // namespace Vessalin
