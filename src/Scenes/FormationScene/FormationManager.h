#pragma once

#include "DataManager/Models/Brigade.h"
#include "Engine/SceneObject.h"

namespace Vessalin
{
/// How the client presents one of the backend's formations.
struct FormationSO
{
    std::string formation_id;
    std::string name;
    int count_limit = 0;
    /// The name of a built-in picture.
    std::string sprite;
    RECORD_FIELDS(formation_id, name, count_limit, sprite)
};

struct FormationData
{
    std::string Name() const { return config ? config->name : ""; }
    Sprite GetSprite() const { return config ? Sprite::Named(config->sprite) : Sprite(); }
    int CountLimit() const { return config ? config->count_limit : 0; }

    FormationWithSlots formation;
    /// Null for a formation that this client does not know.
    Ptr<const FormationSO> config;
};

/// The catalogue: the backend's formations, in its order, joined with their names and pictures.
class FormationManager : public SceneObject, public Single<FormationManager>
{
public:
    /// A failure leaves the catalogue as it was.
    Task<> LoadFormations();
    Ptr<const FormationData> GetFormation(const std::string& formationId) const { return formations.Get(formationId); }
    std::vector<Ptr<const FormationData>> GetAll() const { return formations.Values(); }

private:
    void OnCreated() override;

    OrderedMap<std::string, Ptr<const FormationSO>> configLookup;
    OrderedMap<std::string, Ptr<const FormationData>> formations;
};
} // namespace Vessalin
