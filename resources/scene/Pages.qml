import QtQuick
import Tolmira

// The page container. The main page always stays, and at most one other lies over it.
Item {
    objectName: "页面容器"
    property string currentPage: "主页页面"

    MainPage {}
    ShipsPage {}
    FlagshipsPage {}
    PartFactoryPage {}
    ShipFactoryPage {}
    DungeonsPage {}
    RunesPage {}
    ClassesPage {}
    GemsPage {}
    MiningPage {}
    ShopPage {}
    GoalsPage {}
    SettingsPage {}
}
