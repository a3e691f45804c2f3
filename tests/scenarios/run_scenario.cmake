# placeholder: replaced by the headless runner's scenario driver
message(FATAL_ERROR "scenario runner not built yet")
