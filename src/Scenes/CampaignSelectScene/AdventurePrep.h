#pragma once

#include "DataManager/Models/Brigade.h"
#include "Engine/SceneObject.h"
#include "Scenes/WorldMaps/WorldData.h"

namespace Vessalin
{
class BrigadeView;

/// Has the player pick the brigade with which to enter a zone.
class AdventurePrep : public SceneObject, public Single<AdventurePrep>
{
public:
    /// Ends when a brigade has been selected and drawn.
    Task<> Show(const BiomeSO& biome);
    void Hide() const { Self().Hide(); }
    /// Does nothing for a brigade that is not listed.
    void SelectBrigadeById(const std::string& brigadeId) const;

private:
    void OnCreated() override;
    Task<> LoadBrigades();
    void BuildDropdown() const;
    std::optional<int> IndexOf(const std::string& brigadeId) const;
    Task<> SelectBrigade(int index);
    Task<> Start();

    Label areaNameText = Bind("titleText");
    Picture areaImage = Bind("areaImage");
    Dropdown brigadeDropdown = Bind("brigadeDropdown");
    Button backButton = Bind("closeButton");
    Button bandButton = Bind("bandButton");
    Button startButton = Bind("startButton");
    Ref<BrigadeView> brigadeView = Bind("brigadeView");

    BiomeSO selectedBiome;
    std::vector<Ptr<Brigade>> brigades;
    Ptr<Brigade> selectedBrigade;
};
} // namespace Vessalin
