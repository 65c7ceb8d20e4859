"""The live events' and daily features' windows that open by themselves at a start, each with the
button under it that puts it away. Which of them come depends on the day the game runs on: a
walk on the real clock meets another event's week on another day, so every walk that puts such
windows away names them all."""

LIVE_EVENTS_BY_ITSELF = {
    # The live events, which open by themselves at a start within their week.
    "DogRescueEventPlayPopup": "CloseButton",
    "FoodTruckAnnouncementPopup": "CloseButton",
    "FoodTruckParticipatePopup": "CloseButton",
    "PoolPartyAnnoucementView": "CloseButton",
    "PoolPartyIntroView": "CloseButton",
    "HotPlateStartView": "CloseButton",
    "WaveRushIntroView": "CloseButton",
    "WaveRushView": "CloseButton",
    # The daily features of the player's level, which open by themselves at the day's first start.
    "TreasureHuntPopup": "CloseButton",
    "TreasureHuntEndView": "GreatButton",
    "BalloonRisePopup": "CloseButton",
    # The tile breaker's run: its intro leads to the start conversation on a first run and to the
    # event screen after, whose tutorial's hand is followed onto a tile before the screen is
    # closed in turn; its announcement and end popups take their button.
    "TileBreakerEventIntroView": "OkButton",
    "TileBreakerGamePlayView": "CloseButton",
    "TileBreakerAnnouncementView": "OkButton",
    "TileBreakerEventEndView": "OkButton",
    # A first run's start and end conversations: skipped, then continued.
    "DialogsView": ("SkipButton", "ContinueButton"),
    # The slot machine's running edition: its announcement (left by its own button) and the
    # machine screen it leads to, which a new day opens by itself.
    "SlotMachineAnnouncementPopup": "OkButton",
    "SlotMachineView": "CloseButton",
    # The dice roll's running run: its start popup (left by its own button) and the board screen
    # it leads to.
    "DiceRollAnnouncementPopUp": "OkButton",
    "DiceRollGamePlayView": "CloseButton",
}
