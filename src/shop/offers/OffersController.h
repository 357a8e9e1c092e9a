#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/profile/OfferInfo.h"
#include "platform/base/Callback.h"

namespace lake {

class OfferButton;

/// The offer that is due at that level, if any is.
std::optional<OfferInfo> NextOffer(const SpecialOfferInfos& infos, int level);

/// Starts, presents and ends the timed special offers, one at a time. Their state and their clocks are the profile's.
class OffersController final : public Object {
public:
    /// Starts an offer that is due.
    OffersController();

    /// The menu's icon of the running offer; empty while there is none.
    Ref<lake::OfferButton> OfferButton;

    [[nodiscard]] const OfferInfo& CurrentOfferInfo() const { return Infos()._offerInfo; }

    void CheckNeedCreateNewOfferInfo();
    void OpenOfferDialog(Callback<> afterClosed = {});
    /// Gives a new offer its first showing, or gives that up when a dialog is open, and then reveals the icon.
    void CheckNeedShowDialogAfterCreateOfferButton();
    /// Shows an offer whose time is up once more, unless a dialog is open.
    void CheckNeedShowLastCast();
    /// Makes a showing that begins with no time left the last one.
    void CheckLastCast();
    /// Ends an offer that has had its last chance.
    void CheckNeedRemoveOffer();
    void OnBuyOffer(std::string_view name);
    void RemoveOffer();

    // Template paths; empty for a name that is no offer's.
    static std::string GetButtonOfferTemplateByName(std::string_view name);
    static std::string GetImageOfferTemplateByName(std::string_view name);

private:
    static SpecialOfferInfos& Infos();
    void MarkShown();
    void RevealIcon() const;
};

}  // namespace lake
