/*
 * Builds the board from a level file, groups its pieces into columns and gives them their drawing
 * order. ParseLevelXml drives the loading: it sets up the deck first, because the random faces
 * that AddCard hands out are drawn from it, and then creates the cards in file order in _allCards.
 * Columns are a separate step that needs cards and lockers to exist; they are sets of pieces
 * joined by touch, kept lowest first.
 */
#include <algorithm>

#include "board/GameBoard.h"
#include "board/deck/Deck.h"
#include "board/markers/CardMarker.h"
#include "core/Game.h"
#include "platform/base/Log.h"
#include "platform/physics/BoxCollider.h"
#include "platform/resources/Resources.h"
#include "platform/scene/Templates.h"

namespace lake {

namespace {

constexpr float kMarkerShowInterval = 0.2f;
constexpr int kOrdersAboveCards = 100;
constexpr int kOrderOfEmptyBoard = 1000;

/// The profile's level file, unless the developer tools have asked for another.
int TakeLevelIdToLoad() {
    // The request and its id are both reset on reading, so a forced level is loaded once.
    if (!std::exchange(Main().NeedForceLoadLevel, false)) return Profile().GetLevelXml();
    return std::exchange(Main().ForceLevelIdToLoad, -1);
}

std::optional<LevelFile> LoadLevelFile(int levelId, const GameBoard& board) {
    const std::string path = LevelFilePath(levelId);
    LogInfo(path);
    // A missing file and one that cannot be parsed both end as an empty optional, which makes
    // ParseLevelXml return false.
    if (!Utility::myassert(Resources::Has(path), &board, "Xml not found!")) return std::nullopt;

    std::optional<LevelFile> level = ParseLevelFile(Resources::ReadText(path).value_or(""), Settings().DefaultGameWidth,
                                                    Settings().DefaultGameHeight);
    Utility::myassert(level.has_value(), &board, "Root element not found or xml doesn't load!");
    return level;
}

/// Drawing order: the lower piece first.
int SortByIdx(const Node& cardObj1, const Node& cardObj2) {
    return cardObj1.SiblingIndex() - cardObj2.SiblingIndex();
}

/// Moves out of `loose` into `column` every piece that touches `piece`, directly or through others.
void AddNewCardsToColumn(const BoxCollider& piece, GameBoard::Column& column, std::vector<BoxCollider*>& loose) {
    // A work list: with A touching B and B touching C, C joins A's column although the two are
    // apart. The starting piece is not added, so the caller puts it in.
    std::vector<const BoxCollider*> members{&piece};
    while (!members.empty()) {
        const BoxCollider* member = members.back();
        members.pop_back();
        // Gathers the touching pieces at the tail of `loose`; they must be copied out before the
        // erase below, which also keeps a piece from being found twice.
        const auto touching =
            std::ranges::stable_partition(loose, [&](const BoxCollider* other) { return !member->Touches(*other); });
        for (BoxCollider* other : touching) {
            column.emplace_back(other->GetNode());
            members.push_back(other);
        }
        loose.erase(touching.begin(), touching.end());
    }
}

}  // namespace

bool GameBoard::ParseLevelXml() {
    _currentLevelId = TakeLevelIdToLoad();
    const std::optional<LevelFile> level = LoadLevelFile(_currentLevelId, *this);
    if (!level) return false;

    for (const std::string& name : level->forcedDeckCards) _deck->AddForceDeckCardName(name);
    Settings().SetDeckCardsCount(level->deckCardsCount);
    // The profile's extra cards go on top of the file's count: 20 and 3 make 23. InitDeck comes
    // after, when the total is final.
    Settings().SetDeckCardsCount(
        Utility::SaturatingAdd(Settings().DeckCardsCount(), Profile().DeltaCardForDeck(false)));
    _deck->InitDeck(_cardTemplate);

    for (const CardFromXmlInfo& info : level->cards) CheckNeedEnableSliderScreen(info.Pos);
    // Named faces leave the pool before any random one is drawn for the board.
    RemoveForceCardOfPullDeck(level->cards);
    GenerateGameBoardCards(level->cards);
    if (_sliderScreenEnabled) {
        CreateBoardLimiter();
        MoveCardsLayerToTopCard();
    }
    return true;
}

void GameBoard::RemoveForceCardOfPullDeck(const std::vector<CardFromXmlInfo>& infos) {
    for (const CardFromXmlInfo& info : infos) {
        if (info.Name != "random_card") _deck->RemoveCardFoPullName(info.Name);
    }
}

void GameBoard::GenerateGameBoardCards(const std::vector<CardFromXmlInfo>& infos) {
    for (const CardFromXmlInfo& info : infos) AddCard(info);
    SetDelayPreShowCardMarker();
    LinkRopeCardsIfNeed();
    SetCardsAndLockersOrderInLayerFromSibling();
    _deck->RecalcRenderOrder();
}

void GameBoard::AddCard(const CardFromXmlInfo& info) {
    auto* card = Instantiate<Card>(_cardTemplate, *_cardLayer);
    if (!Utility::myassert(card != nullptr, this)) return;

    const CardFace face = GetCardFaceByName(info.Name);
    card->Name = face.name;
    if (face.source == CardFace::Source::Pool) card->Name = _deck->GetRandomCardImgName();
    if (face.source == CardFace::Source::DoublePool) card->Name = _deck->GetRandomDoubleCardImgName();
    // Keeps the name from the file even when the face came from a pool.
    card->ImageStr = info.Name;
    card->Type = GetCardTypeByName(info.Name);
    // Numbers start at 1, as the card joins _allCards only at the end.
    card->UnicalCardIdx = static_cast<int>(_allCards.size()) + 1;
    card->RenderQueue = info.RenderQueue;
    card->BombHealthCount = info.BombHealthCount;
    card->StartPos = info.Pos;
    card->StartScale = face.scale;

    Node& node = card->GetNode();
    node.SetLocalPosition(info.Pos);
    node.SetLocalAngle(static_cast<float>(info.Angle));
    node.SetScale(face.scale);
    card->ShowSide(face.faceUp);
    card->SetCardVisible(false);
    card->CheckNeedShowTutorial();
    card->CreateCardMarkerIfNeed();
    card->SetCardAnim();
    _allCards.emplace_back(card);
}

void GameBoard::SetDelayPreShowCardMarker() {
    int place = 0;
    for (const Ref<Card>& card : _allCards) {
        CardMarker* marker = card->GetCardMarker();
        // Only cards with a marker take a place: if the first, fourth and fifth have one, the
        // delays are 0, 0.2 and 0.4 s.
        if (marker) marker->AddDelayPreShow(static_cast<float>(place++) * kMarkerShowInterval);
    }
}

// --- Columns ---

void GameBoard::BuildCardColumns() {
    std::vector<BoxCollider*> loose;
    for (const Ref<Card>& card : _allCards) loose.push_back(&card->Collider());
    for (const Ref<CardLocker>& locker : _allLockers) loose.push_back(&locker->Collider());
    m_cardsByColumns.clear();
    while (!loose.empty()) {
        const BoxCollider& first = *loose.front();
        // `first` refers to the collider, not to the vector's slot, so it outlives this erase.
        loose.erase(loose.begin());
        Column column{Ref(first.GetNode())};
        AddNewCardsToColumn(first, column, loose);
        std::ranges::sort(column,
                          [](const Ref<Node>& lower, const Ref<Node>& upper) { return SortByIdx(*lower, *upper) < 0; });
        m_cardsByColumns.push_back(std::move(column));
    }
}

// Returns a copy, empty for a card that is in no column.
GameBoard::Column GameBoard::GetCardColumn(const Card& card) const {
    for (const Column& column : m_cardsByColumns) {
        if (Utility::Contains(column, &card.GetNode())) return column;
    }
    return {};
}

void GameBoard::RemoveCardOfTheColumn(const Node& piece) {
    // Columns are not split here: pieces once joined only through the removed one stay together
    // until BuildCardColumns runs again.
    for (Column& column : m_cardsByColumns) std::erase(column, &piece);
}

// --- Sorting ---

int GameBoard::GetMaxRenderOrderOnField() const {
    if (_allCards.empty()) return kOrderOfEmptyBoard;
    const auto orderOf = [](const Ref<Card>& card) { return card->GetRenderOrder(); };
    // With a highest order of 250 this gives 350.
    return orderOf(*std::ranges::max_element(_allCards, {}, orderOf)) + kOrdersAboveCards;
}

void GameBoard::SetCardsAndLockersOrderInLayerFromSibling() {
    for (const Ref<Card>& card : _allCards) {
        // A key on its way to its lock stays above everything.
        if (!card->WillBeUnlocked || card->Type != CardTypes::Key) card->SetRenderOrderBySibling();
    }
    for (const Ref<CardLocker>& locker : _allLockers) locker->SetRenderOrderBySibling();
}

}  // namespace lake
