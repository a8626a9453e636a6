/*
 * Shows one pact with its ticket count and offers single and ten pulls. Show fetches the detail,
 * fills the panel and lets OfferPulls decide which buttons apply. A tap passes the stored pact to
 * PactSceneController::Summon, and the panel hides once that has finished.
 */
#include "Scenes/PactScene/PactViewController.h"

#include "API/ApiClient.h"
#include "API/helpers/SafeTask.h"
#include "DataManager/AudioManager.h"
#include "DataManager/StaticDataManager.h"
#include "DataManager/UserDataManager.h"
#include "Scenes/Items/ItemIcon.h"
#include "Scenes/PactScene/PactCarousel.h"
#include "Scenes/PactScene/PactSceneController.h"

namespace Vessalin
{
namespace
{
constexpr int TenPull = 10;
} // namespace

REGISTER_SCENE_OBJECT(PactViewController);

void PactViewController::OnCreated()
{
    cancelButton.OnClick(this, &PactViewController::Hide);
    // Reads isFree at the tap, so it follows the latest OfferPulls; ten pulls are always sent as
    // not free.
    button1.OnClick(this, [this] { Pull(1, isFree); });
    button10.OnClick(this, [this] { Pull(TenPull, false); });
    Hide();
}

Task<> PactViewController::Show(Pact shown)
{
    AudioManager::Instance()->PlayMusic(MusicId::ForgePact);
    const auto detail = co_await SafeTask::Run(
        ApiClient::Instance()->GetAsync<PactDetailResponse>(Endpoint("/summon/pacts/{}", shown.id)));
    // Of two banners tapped in a row the first to answer stays, so the buttons never pull another pact than the one
    // named.
    if (!detail || Self().IsActive())
        co_return;
    const auto ticket = StaticDataManager::Instance()->Items().Get(detail->item_data_id);
    if (!ticket)
    {
        Log::Error("Pact item id '{}' not found in static data; not opening the pact panel.", detail->item_data_id);
        co_return;
    }

    // Stored after the checks have passed, so the pact that the buttons pull changes together with
    // the texts.
    pact = std::move(shown);
    nameText.SetText(detail->name);
    ticketNameText.SetText(ticket->item_name);
    itemImage->Show(ticket);
    OfferPulls(*detail);
    Self().Show();
    carousel->Setup(detail->characterAssociations);
}

// A free pull is offered only without a ticket stack. With no stack, one free daily pull and one
// pull left, button1 reads "free pull" and button10 is hidden. With 12 tickets both buttons show,
// and button1 reads "1".
void PactViewController::OfferPulls(const PactDetailResponse& detail)
{
    const auto tickets = UserDataManager::Instance()->GetItemByDataId(detail.item_data_id);
    isFree = !tickets && detail.free_daily_pulls > 0 && detail.pulls > 0;
    inventoryText.SetNumber(tickets ? tickets->count : 0);
    button1.SetText(isFree ? "free pull" : "1");
    button1.SetActive(tickets || isFree);
    button10.SetActive(tickets && (tickets->count >= TenPull || detail.pulls >= TenPull));
}

// The panel stays active during the summon, so a late reply to another Show is dropped meanwhile.
Task<> PactViewController::Pull(int count, bool free)
{
    co_await PactSceneController::Instance()->Summon(pact, count, free);
    Hide();
}
} // namespace Vessalin
