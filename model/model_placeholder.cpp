// Replaced as the model library grows.
