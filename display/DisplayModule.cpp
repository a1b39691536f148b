// Battlefield assembly and display.
