// DataScene_0_Rice: an empty class that scopes the enumerations of the house kitchen; the
// kitchen's classes derive from it and add their enumerations here.
#pragma once

class DataScene_0_Rice {
public:
    // A place of the kitchen that holds food, for the serving lookup and the trash.
    enum RiceTableType {
        TableAssemblyPlate = 0,
        TableStove = 1,
        TableBambooOven = 2,
        TableBambooPlate = 3,
        TableDrinksPlate = 4,
        TableDessertPlate = 5,
        TableDishShelf = 6
    };
};
