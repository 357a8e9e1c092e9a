#pragma once

#include <string>

#include "core/dialogs/Dialog.h"

namespace lake {

class Button;
class Clock;
class StoreOfferSpecialItem;
class Text;
struct OfferInfo;

/// Presents the running offer: its picture, its contents and the time left.
class OfferDialog final : public Dialog {
public:
    void Init(const OfferInfo& offerInfo);

private:
    void Bind(Bindings& bindings) override;
    void OnCreate() override;
    void OnFrame() override;

    void InitCard(const std::string& offerName);
    void InitSaleLabels(const std::string& offerName);
    void HideDialog(float delay);

    Ref<Text> _headerLabel;
    Ref<Text> _timeLabel;
    Ref<Node> _lastCast;
    Ref<Button> _closeButton;
    Ref<Node> _rootImage;
    Ref<StoreOfferSpecialItem> _storeOfferSpecialItem;
    Ref<Node> _saleObj;
    Ref<Text> _saleLabelPart_1;
    Ref<Text> _saleLabelPart_2;
    Ref<Clock> _clock;
    /// From `Init` until the closing begins; by then the profile's record may be that of no offer.
    bool _showsOffer = false;
};

}  // namespace lake
